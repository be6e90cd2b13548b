#pragma once

#include "engine/scene/Component.h"

class Text;

/// A text that carries its own translations and follows the device's language, whatever the player has chosen.
class LocalizationString final : public Component {
public:
    struct LocalizationData {
        static void Describe(Schema<LocalizationData>& s);

        /// A two-letter language code.
        std::string lang;
        std::string textValue;
    };

    struct ReplaceString {
        static void Describe(Schema<ReplaceString>& s);

        std::string before;
        std::string after;
    };

    static void Describe(Schema<LocalizationString>& s);

    void OnCreate() override;

private:
    const std::string& TextForDevice() const;

    /// The first is the default.
    std::vector<LocalizationData> mydata;
    std::vector<ReplaceString> replaceStrings;
    /// The one on this object when empty.
    Ref<Text> myText;
};

/// What "{GameName}" stands for; none, with a warning, when its asset is missing.
std::optional<std::string> LoadGameName();
