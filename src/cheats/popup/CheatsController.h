#pragma once

#include <string>
#include <vector>

#include "engine/object/AppState.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

class CheatsUISection;
class Dropdown;
class Text;
class Toggle;

/// The body of the cheats popup: a dropdown of the sections under the popup, one of them shown at a time, the result
/// line of the last cheat, and the switch that pins the cheats button to the menu on this device.
///
/// The sections are found when the popup is made, hidden ones included, in the order of the layout. While one popup
/// object lives, opening it again keeps the section that was open.
class CheatsController : public Component {
public:
    using OnShowCheatsPopupEvent = Event<>;
    using OnCloseCheatsPopupEvent = Event<>;

    static void Describe(Schema<CheatsController>& s);

    /// Each time the popup comes into sight, and each time it goes out of it.
    static inline PerApp<OnShowCheatsPopupEvent> OnShow;
    static inline PerApp<OnCloseCheatsPopupEvent> OnClose;

    void OnCreate() override;
    void OnStart() override;
    void OnShown() override;
    void OnHidden() override;

    /// Shows the section at that index of the dropdown, after emptying the result line.
    void OnSectionDropdownChanged(int sectionIndex);
    void OnSectionResultChanged(const std::string& result);
    void OnMenuToggleChanged(bool selection);

    const std::vector<Ref<CheatsUISection>>& Sections() const { return sections; }

private:
    Ref<Dropdown> sectionsDropdown;
    Ref<Text> resultText;
    /// Optional: without it the popup leaves the menu button alone.
    Ref<Toggle> ShowOnMenu;

    Ref<CheatsUISection> lastOpenedSection;
    std::vector<Ref<CheatsUISection>> sections;
};

/// A marker for objects of the cheats popup that answer a cheat; it does nothing of its own.
class CheatResponse : public Component {
public:
    // It has no field that data sets.
    static void Describe(Schema<CheatResponse>&) {}
};
