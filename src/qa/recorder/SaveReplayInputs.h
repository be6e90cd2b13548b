#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class VirtualKeyBoard;

/// Holds the macro last recorded, as the recorder writes it, for the record panel to upload. A new recording empties
/// it; it lasts until then or until its scene ends.
class SaveReplayInputs : public Component {
public:
    static void Describe(Schema<SaveReplayInputs>& s);

    /// The first store of the world, inactive ones included; with none it makes one beside the recorder.
    static Ref<SaveReplayInputs> Instance();

    /// Also hides the on-screen keyboard's object, which a recording must not start out showing.
    void OnCreate() override;

    /// Throws `std::runtime_error` "Macro is Empty" when nothing has been recorded.
    const std::string& GetCurrentMacro() const;
    void WriteReplayMacroAsString(std::string macro);
    void ClearReplayMacro() { replayAsString.clear(); }
    bool IsReplayMacroEmpty() const { return replayAsString.empty(); }
    const std::string& GetReplayAsString() const { return replayAsString; }
    /// The creation time that an upload carries: the moment of asking.
    static DateTime UploadTime();

private:
    void OnWritingInputs(const std::string& macro);

    std::string replayAsString;
    Ref<VirtualKeyBoard> virtualKeyBoard;
};
