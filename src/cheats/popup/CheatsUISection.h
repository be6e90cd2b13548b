#pragma once

#include <string>

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

/// One page of the cheats popup. The popup's dropdown lists every section under it by `name` and shows one at a time;
/// the popup's result line shows whatever a section reports through `onResultChanged`.
///
/// A section's `OnCreate` waits for its first showing, so a section that has never been shown does not yet hear the
/// cheats manager's results. A derived section calls the base `OnCreate` first from its own.
class CheatsUISection : public Component {
public:
    using ResultChanged = Event<const std::string&>;

    static void Describe(Schema<CheatsUISection>& s);

    /// From here until the section is destroyed, a result announced through the cheats manager is reported by it.
    void OnCreate() override;
    // A section needs nothing before its first frame; one that does overrides this.
    void OnStart() override {}

    virtual void Enable();
    virtual void Disable();

    /// Reports `result` on the popup's result line.
    void NotifyResult(const std::string& result);

    const std::string& Name() const { return name; }

    ResultChanged onResultChanged;

protected:
    CheatsUISection() = default;

private:
    std::string name;
};
