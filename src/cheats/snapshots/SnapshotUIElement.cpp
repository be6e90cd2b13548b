/*
 * Fills one row of the snapshot list from a SnapShot and carries presses and edits back to the
 * index. Initialize keeps a copy of the record; a later change goes into that copy, then into the
 * index's own record, which Stored looks up, and SaveDB follows. The rows share LastPressed,
 * through which opening one row's options closes those of the row before. OnCancel is the common
 * way out of editing: OnSave, OpenOption and CloseOption all go through it.
 */
#include "cheats/snapshots/SnapshotUIElement.h"

#include "cheats/snapshots/SnapShotDB.h"
#include "cheats/snapshots/SnapshotCheatsUISection.h"
#include "device/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"

namespace {

constexpr Color kRestoredTitle{1, 0.92156863f, 0.015686275f, 1};
constexpr float kOutline = 2;

// The label only views its text, so it has to be a string literal, as in LookOf; one built at run
// time would dangle.
struct TypeLook {
    std::string_view label;
    Color color;
};

// A value that matches no case leaves the switch and gets an empty label in black.
TypeLook LookOf(SnapShotType type) {
    switch (type) {
        case SnapShotType::time: return {"Automatic", {0, 1, 1, 1}};
        case SnapShotType::trigger: return {"Event", {1, 0, 0, 1}};
        case SnapShotType::demand: return {"Local", {0, 0, 0, 1}};
        case SnapShotType::online: return {"Downloaded", {0, 1, 0, 1}};
        case SnapShotType::backup: return {"Imported", {1, 0, 1, 1}};
    }
    return {"", {0, 0, 0, 1}};
}

}  // namespace

// The quoted names are the keys for the row's data, so a spelling such as "auhor" has to agree
// with that data. The snapShot member isn't listed, because Initialize fills it.
void SnapshotUIElement::Describe(Schema<SnapshotUIElement>& s) {
    s.Field("title", &SnapshotUIElement::title).Required();
    s.Field("branch", &SnapshotUIElement::branch).Required();
    s.Field("idInServer", &SnapshotUIElement::idInServer).Required();
    s.Field("auhor", &SnapshotUIElement::auhor).Required();
    s.Field("date", &SnapshotUIElement::date).Required();
    s.Field("description", &SnapshotUIElement::description).Required();
    s.Field("version", &SnapshotUIElement::version).Required();
    s.Field("os", &SnapshotUIElement::os).Required();
    s.Field("type", &SnapshotUIElement::type).Required();
    s.Field("selected", &SnapshotUIElement::selected).Required();
    s.Field("titleEditor", &SnapshotUIElement::titleEditor).Required();
    s.Field("descriptionEditor", &SnapshotUIElement::descriptionEditor).Required();
    s.Field("Edit", &SnapshotUIElement::Edit).Required();
    s.Field("Save", &SnapshotUIElement::Save).Required();
    s.Field("Cancel", &SnapshotUIElement::Cancel).Required();
    s.Field("InServer", &SnapshotUIElement::InServer).Required();
    s.Field("important", &SnapshotUIElement::important).Required();
    s.Field("Panel", &SnapshotUIElement::Panel).Required();
    s.Field("rowButton", &SnapshotUIElement::rowButton).Required();
    s.Action("OnClickOption", &SnapshotUIElement::OnClickOption);
}

// Wires the buttons alone. The toggles get their listeners in Initialize, after their starting
// values.
void SnapshotUIElement::OnCreate() {
    rowButton->onClick.Add(this, &SnapshotUIElement::OnClickOption);
    Edit->onClick.Add(this, &SnapshotUIElement::OnEdit);
    Save->onClick.Add(this, &SnapshotUIElement::OnSave);
    Cancel->onClick.Add(this, &SnapshotUIElement::OnCancel);
}

void SnapshotUIElement::Initialize(const SnapShot& record, int /*index*/) {
    snapShot = record;
    // An idServer of -1 means that the server has no such snapshot: the number stays blank and the
    // mark is off.
    const bool onServer = record.idServer != -1;
    idInServer->SetText(onServer ? std::to_string(record.idServer) : "");
    InServer->SetEnabled(onServer);
    auhor->SetText(record.author);
    date->SetText(record.Timestamp().ToString());
    description->SetText(record.description);
    os->SetText(record.os);
    version->SetText(record.version);
    title->SetText(record.name);
    branch->SetText(std::to_string(record.branch));
    // Light colours get an ink outline, so that they read on the pale row.
    if (Prefs().GetString("SnapShotRestores") == record.file) {
        title->color = kRestoredTitle;
        title->outlineWidth = kOutline;
    }
    const TypeLook look = LookOf(record.type);
    type->SetText(std::string(look.label));
    type->color = look.color;
    // Black "Local" gets a width of 0, cyan "Automatic" a width of 2.
    type->outlineWidth = look.color == Color{0, 0, 0, 1} ? 0 : kOutline;

    // Both toggles are set silently and before their listeners are added, so filling the list
    // neither saves the index nor reports a selection for each row.
    important->SetIsOnWithoutNotify(record.important);
    important->onValueChanged.Add(this, &SnapshotUIElement::OnImportantChanged);
    selected->SetIsOnWithoutNotify(false);
    selected->onValueChanged.Add(this, &SnapshotUIElement::OnSnapshotSelected);
    titleEditor->SetValueWithoutNotify(record.name);
    descriptionEditor->SetValueWithoutNotify(record.description);
}

// LastPressed tells whether this row's options are open. The first press opens them; the next one
// raises OnElementSellected and closes them.
void SnapshotUIElement::OnClickOption() {
    if (LastPressed->Get() != this) return OpenOption();
    SnapshotCheatsUISection::OnElementSellected->Raise(true);
    CloseOption();
}

// With row A open, pressing B ends A's editing and hides its panel, then shows B's panel and
// stores B. A's tick isn't changed here.
void SnapshotUIElement::OpenOption() {
    if (!selected->IsOn()) selected->SetIsOn(true);
    if (*LastPressed && LastPressed->Get() != this) {
        (*LastPressed)->OnCancel();
        (*LastPressed)->Panel->SetActive(false);
    }
    Panel->SetActive(true);
    *LastPressed = this;
}

// Unticking notifies OnSnapshotSelected. OnCancel then drops unsaved typing, so the options reopen
// in their viewing state.
void SnapshotUIElement::CloseOption() {
    if (selected->IsOn()) selected->SetIsOn(false);
    *LastPressed = {};
    OnCancel();
    Panel->SetActive(false);
}

void SnapshotUIElement::OnSnapshotSelected(bool value) {
    if (const Ref<SnapshotCheatsUISection> section = *SnapshotCheatsUISection::instance) {
        section->OnRowSelected(this, value);
    }
}

// SetIsOn would run OnSnapshotSelected and send the change back to the section.
void SnapshotUIElement::ShowSelected(bool value) {
    selected->SetIsOnWithoutNotify(value);
}

// When the record has left the index, only the row's copy changes, though the index is still
// saved.
void SnapshotUIElement::OnImportantChanged(bool value) {
    snapShot.important = value;
    if (SnapShot* stored = Stored()) stored->important = value;
    CheatsManager::SaveDB();
}

// The editors need no filling here: Initialize and OnCancel have already given them the shown
// texts.
void SnapshotUIElement::OnEdit() {
    Edit->Owner().SetActive(false);
    for (GameObject* shown : {&Cancel->Owner(), &Save->Owner(), &titleEditor->Owner(), &descriptionEditor->Owner()}) {
        shown->SetActive(true);
    }
}

// Takes the shown texts as the truth and copies them over whatever was typed. It does no harm when
// nothing is being edited.
void SnapshotUIElement::OnCancel() {
    titleEditor->SetValueWithoutNotify(title->text);
    descriptionEditor->SetValueWithoutNotify(description->text);
    for (GameObject* hidden : {&Cancel->Owner(), &Save->Owner(), &titleEditor->Owner(), &descriptionEditor->Owner()}) {
        hidden->SetActive(false);
    }
    Edit->Owner().SetActive(true);
}

// The shown texts must change before OnCancel runs, since it copies them into the editors.
// Renaming "A" to "B" leaves "B" in both; with OnCancel first, "A" would replace the typed "B"
// before it was read.
void SnapshotUIElement::OnSave() {
    title->SetText(titleEditor->Value());
    description->SetText(descriptionEditor->Value());
    snapShot.name = titleEditor->Value();
    snapShot.description = descriptionEditor->Value();
    if (SnapShot* stored = Stored()) {
        stored->name = snapShot.name;
        stored->description = snapShot.description;
    }
    CheatsManager::SaveDB();
    OnCancel();
}

// The file serves as the record's key. The pointer leads into the index's vector, so use it at
// once: adding or removing records can invalidate it.
SnapShot* SnapshotUIElement::Stored() const {
    std::vector<SnapShot>& records = CheatsManager::GetAllSnapShots();
    const auto found = std::ranges::find(records, snapShot.file, &SnapShot::file);
    return found != records.end() ? &*found : nullptr;
}
