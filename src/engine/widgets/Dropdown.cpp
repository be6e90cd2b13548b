/*
 * Shows the chosen option in a label and offers all of them in a list. Opening copies the template
 * row once per option, shows the list and then places it; closing hides the list and destroys the
 * copies. A tapped row closes the list and goes through `SetValue`, which raises the event,
 * whereas setup and changes of the options adjust the value silently.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

void Dropdown::Describe(Schema<Dropdown>& s) {
    s.Extends<Control>();
    s.Field("options", &Dropdown::options);
    s.Field("value", &Dropdown::value);
    s.Field("label", &Dropdown::label).Required();
    s.Field("list", &Dropdown::list).Required();
    s.Field("row", &Dropdown::row).Required();
    s.Field("blocker", &Dropdown::blocker);
    s.Field("maxListHeight", &Dropdown::maxListHeight);
    s.Field("onValueChanged", &Dropdown::onValueChanged);
    s.Action("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // Open rows carry the indices of the old options, so they have to go first.
    Close();
    options = std::move(texts);
    SetValueWithoutNotify(value);
}

void Dropdown::AddOption(std::string text) {
    options.push_back(std::move(text));
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares the value after clamping: with three options and value 2, `SetValue(9)` gives 2
    // again and raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower bound is applied last, so that an empty list gives 0 and not -1.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    label->text = options.empty() ? "" : options[value];
}

void Dropdown::Open() {
    if (IsOpen() || options.empty()) return;
    // There must be a row for every option before the list is measured, and before `rows[value]`
    // is revealed.
    for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
    list->Owner().SetActive(true);
    PlaceList();
    if (const Ref<ScrollView> scroll = list->GetComponentInChildren<ScrollView>()) scroll->Reveal(*rows[value]);
}

void Dropdown::Close() {
    if (list) list->Owner().SetActive(false);
    // `rows` is emptied before the first object is destroyed, so it never holds rows on their way
    // out.
    for (const Ref<GameObject>& object : std::exchange(rows, {})) Destroy(object);
}

void Dropdown::OnCreate() {
    if (blocker) blocker->onClick.Add(this, &Dropdown::Close);
    SetValueWithoutNotify(value);
}

void Dropdown::OnHidden() {
    Control::OnHidden();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event)) return;
    PlaySound();
    Open();
}

void Dropdown::OnKeystrokes(Input& input) {
    if (!IsOpen() || !input.KeyDown(Key::Escape)) return;
    // Consumed so that the same press does not also act on something behind the list.
    input.ConsumeKey(Key::Escape);
    Close();
}

void Dropdown::AddRow(int index) {
    // The copies become siblings of the template, and are activated one by one, so the template
    // itself can stay inactive.
    const Ref<Button> button = Instantiate(row, row->Owner().Parent());
    GameObject& object = button->Owner();
    object.SetName(fmt::format("Option{}", index));
    object.SetActive(true);
    if (const Ref<GameObject> mark = object.Find("Chosen")) mark->SetActive(index == value);
    object.GetComponentInChildren<Text>()->text = options[index];
    button->onClick.Add(this, [this, index] {
        // Closing comes first, so listeners of `onValueChanged` run when the rows are already gone
        // from the list.
        Close();
        SetValue(index);
    });
    rows.emplace_back(&object);
}

// The list hangs below the dropdown, or stands on it where the screen's edge would cut it off.
void Dropdown::PlaceList() {
    // The new rows need a layout before the content's height can be read.
    RebuildLayout(list->Owner());
    const GameObject& content = *row->Owner().Parent();
    // What the list has around its viewport: a list of 200 with a viewport of 180 has a frame of
    // 20, so content of 120 asks for 140, up to `maxListHeight`.
    const float frame = list->Size().y - content.Parent()->Rectangle()->Size().y;
    list->sizeDelta.y = std::min(content.Rectangle()->Size().y + frame, maxListHeight);
    for (const float side : {0.0f, 1.0f}) {
        // Side 0 ties the list's top to the bottom edge of its parent, and side 1 its bottom to
        // the top edge. If neither keeps it above the lower edge of the screen, side 1 stays.
        list->anchorMin.y = list->anchorMax.y = side;
        list->pivot.y = 1 - side;
        if (ScreenRect(*list).min.y >= 0) return;
    }
}
