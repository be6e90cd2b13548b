/*
 * Shows the snapshot index as a list of rows and turns a tester's clicks into calls to the cheats
 * manager. `AddAllSnapshots` rebuilds the rows from the index, the filters and the order, and
 * handlers that change one of these call it afterwards. The selection holds copies of records,
 * matched to rows by file, so it can outlive the rows; its size decides which buttons are offered.
 * Uploads and downloads are answered later through events, whose handlers are added on the click
 * and removed on the answer or when the panel hides. While the panel is shown, periodic snapshots
 * are held back.
 */
#include "cheats/snapshots/SnapshotCheatsUISection.h"

#include "cheats/popup/WarningLogic.h"
#include "cheats/snapshots/SnapShotDB.h"
#include "cheats/snapshots/SnapshotUIElement.h"
#include "core/hub/Marrow.h"
#include "device/Clipboard.h"
#include "device/Preferences.h"
#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "save/SaveManager.h"
#include "save/VariableBase.h"

namespace {

// The restore code sets and deletes this key, so the string must match the one used there.
constexpr std::string_view kOriginalKey = "SnapShotOriginal";

/// Upright when `upright`, else mirrored top to bottom.
void Point(const Ref<GameObject>& arrow, bool upright) {
    // The arrows are not marked as required in `Describe`, so a layout may leave them out.
    if (!arrow) return;
    const Vec2 scale = arrow->LocalScale();
    // The sign is set from the absolute value, not flipped, so calling this again with the same
    // state changes nothing.
    arrow->SetLocalScale({scale.x, upright ? std::abs(scale.y) : -std::abs(scale.y)});
}

// Drops the list of damaged parts and keeps the values that could be read.
UserValues ValuesOf(std::string_view text) {
    return UserValues::FromText(text).values;
}

}  // namespace

void SnapshotCheatsUISection::Describe(Schema<SnapshotCheatsUISection>& s) {
    s.Extends<CheatsUISection>();
    s.Field("totalSnapshots", &SnapshotCheatsUISection::totalSnapshots).Required();
    s.Field("autoSnapshotTime", &SnapshotCheatsUISection::autoSnapshotTime).Required();
    s.Field("maxSnapshotsNumber", &SnapshotCheatsUISection::maxSnapshotsNumber).Required();
    s.Field("snapshotNow", &SnapshotCheatsUISection::snapshotNow).Required();
    s.Field("reset", &SnapshotCheatsUISection::reset).Required();
    // `delete` is a C++ keyword, so the member has an underscore that the layout's name lacks;
    // `import` is handled the same way.
    s.Field("delete", &SnapshotCheatsUISection::delete_).Required();
    s.Field("upload", &SnapshotCheatsUISection::upload).Required();
    s.Field("load", &SnapshotCheatsUISection::load).Required();
    s.Field("copyToClipboard", &SnapshotCheatsUISection::copyToClipboard).Required();
    s.Field("unfoldFilters", &SnapshotCheatsUISection::unfoldFilters).Required();
    s.Field("unfoldSettings", &SnapshotCheatsUISection::unfoldSettings).Required();
    s.Field("autoSnapshots", &SnapshotCheatsUISection::autoSnapshots).Required();
    s.Field("maxSnapshotNumber", &SnapshotCheatsUISection::maxSnapshotNumber).Required();
    s.Field("filtersSection", &SnapshotCheatsUISection::filtersSection).Required();
    s.Field("separatorsForSettings", &SnapshotCheatsUISection::separatorsForSettings);
    s.Field("checks", &SnapshotCheatsUISection::checks).Required();
    s.Field("Warning", &SnapshotCheatsUISection::Warning).Required();
    s.Field("ElementButtons", &SnapshotCheatsUISection::ElementButtons).Required();
    s.Field("UploadButtons", &SnapshotCheatsUISection::UploadButtons).Required();
    s.Field("filter", &SnapshotCheatsUISection::filter).Required();
    s.Field("idToDownload", &SnapshotCheatsUISection::idToDownload).Required();
    s.Field("download", &SnapshotCheatsUISection::download).Required();
    s.Field("import", &SnapshotCheatsUISection::import_).Required();
    s.Field("timeToggle", &SnapshotCheatsUISection::timeToggle).Required();
    s.Field("eventToggle", &SnapshotCheatsUISection::eventToggle).Required();
    s.Field("demandToggle", &SnapshotCheatsUISection::demandToggle).Required();
    s.Field("backupToggle", &SnapshotCheatsUISection::backupToggle).Required();
    s.Field("onlineToggle", &SnapshotCheatsUISection::onlineToggle).Required();
    s.Field("important", &SnapshotCheatsUISection::important).Required();
    s.Field("sort", &SnapshotCheatsUISection::sort).Required();
    s.Field("snapshotsContent", &SnapshotCheatsUISection::snapshotsContent).Required();
    s.Field("snapshotPrefab", &SnapshotCheatsUISection::snapshotPrefab).Required();
    s.Field("sortArrow", &SnapshotCheatsUISection::sortArrow);
    s.Field("filtersArrow", &SnapshotCheatsUISection::filtersArrow);
    s.Field("settingsArrow", &SnapshotCheatsUISection::settingsArrow);
    s.Field("sortType", &SnapshotCheatsUISection::sortType);
    s.Field("sortOrder", &SnapshotCheatsUISection::sortOrder);
}

void SnapshotCheatsUISection::OnCreate() {
    CheatsUISection::OnCreate();
    *instance = this;
    // `CheatsManager::MakeSnapshot` raises this event, whoever asked for the snapshot.
    ListenWhileShown(*CheatsManager::OnSnapshotCreated, &SnapshotCheatsUISection::OnSnapshotCreated);
    ListenWhileShown(*OnElementSellected, &SnapshotCheatsUISection::OnElementPress);
    ListenToControls();
}

// Showing and hiding

void SnapshotCheatsUISection::OnShown() {
    // A selection from an earlier showing is dropped, so the panel opens with nothing ticked.
    selectedSnapshots->clear();
    *CheatsManager::disableSnapShotsTimer = true;
    OnSnapshotCreated();
    // Set without notice, because the change handler would write the value straight back to the
    // preferences.
    autoSnapshotTime->SetValueWithoutNotify(std::to_string(CheatsManager::TimeToSnapshot()));
    maxSnapshotsNumber->SetValueWithoutNotify(std::to_string(CheatsManager::MaxSnapShots()));
    ElementButtons->SetActive(false);
    UploadButtons->SetActive(true);
    // The way back to "Present" exists only while a restore is in effect, which this key tells.
    reset->Owner().SetActive(Prefs().HasKey(kOriginalKey));
    ShowArrows();
    // `autoSnapshots` stands for the whole settings part; the other pieces are brought in line
    // with it.
    SetSettingsShown(autoSnapshots->ActiveSelf());
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnHidden() {
    // The transfer handlers are added with `Add`, not `ListenWhileShown`, so they have to be taken
    // off by hand.
    StopListeningToUpload();
    StopListeningToDownload();
    *CheatsManager::disableSnapShotsTimer = false;
}

void SnapshotCheatsUISection::ListenToControls() {
    ListenWhileShown(delete_->onClick, &SnapshotCheatsUISection::OnDeleteButtonClick);
    ListenWhileShown(upload->onClick, &SnapshotCheatsUISection::OnUploadButtonClick);
    ListenWhileShown(download->onClick, &SnapshotCheatsUISection::OnDownloadButtonClick);
    ListenWhileShown(import_->onClick, &SnapshotCheatsUISection::OnImportButtonClick);
    ListenWhileShown(load->onClick, &SnapshotCheatsUISection::OnRestoreButtonClick);
    ListenWhileShown(copyToClipboard->onClick, &SnapshotCheatsUISection::OnCopyToClipboardButtonClick);
    ListenWhileShown(snapshotNow->onClick, &SnapshotCheatsUISection::OnMakeSnapshot);
    ListenWhileShown(reset->onClick, &SnapshotCheatsUISection::OnRestoreOriginalButtonClick);
    ListenWhileShown(filter->onValueChanged, &SnapshotCheatsUISection::OnChangeFilter);
    ListenWhileShown(timeToggle->onValueChanged, &SnapshotCheatsUISection::OnToggleTChange);
    ListenWhileShown(eventToggle->onValueChanged, &SnapshotCheatsUISection::OnToggleEChange);
    ListenWhileShown(demandToggle->onValueChanged, &SnapshotCheatsUISection::OnToggleDChange);
    ListenWhileShown(backupToggle->onValueChanged, &SnapshotCheatsUISection::OnToggleBChange);
    ListenWhileShown(onlineToggle->onValueChanged, &SnapshotCheatsUISection::OnToggleOChange);
    ListenWhileShown(important->onValueChanged, &SnapshotCheatsUISection::OnToggleIChange);
    ListenWhileShown(sort->onClick, &SnapshotCheatsUISection::OnChangeSort);
    ListenWhileShown(unfoldFilters->onClick, &SnapshotCheatsUISection::UnfoldFilters);
    ListenWhileShown(unfoldSettings->onClick, &SnapshotCheatsUISection::UnfoldSettings);
    ListenWhileShown(autoSnapshotTime->onValueChanged, &SnapshotCheatsUISection::OnAutoSnapshotTextChange);
    ListenWhileShown(maxSnapshotsNumber->onValueChanged, &SnapshotCheatsUISection::OnMaxSnapshotsTextChange);
}

// The list

void SnapshotCheatsUISection::AddAllSnapshots() {
    const std::string& nameFilter = filter->Value();
    std::vector<SnapShot> kept;
    for (const SnapShot& record : CheatsManager::GetAllSnapShots()) {
        // `sortType` holds a bit for each kind, and a kind whose bit is clear is not listed.
        if ((sortType & TypeBit(record.type)) == 0) continue;
        if (important->IsOn() && !record.important) continue;
        if (!nameFilter.empty() && !Strings::Contains(record.name, nameFilter)) continue;
        kept.push_back(record);
    }
    // The index appends, so its own order is that of addition; reversed, the latest addition
    // stands at the top.
    if (sortOrder) std::ranges::reverse(kept);

    // The old rows go here while the selection still refers to them, which is why its entries are
    // given new rows further down.
    snapshotsContent->DestroyChildren();
    std::vector<Ref<SnapshotUIElement>> rows;
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const Ref<GameObject> made = Instantiate(snapshotPrefab, snapshotsContent);
        const Ref<SnapshotUIElement> row = made->GetComponent<SnapshotUIElement>();
        row->Initialize(kept[index], static_cast<int>(index));
        rows.push_back(row);
    }

    // A tick is what a tester sees selected, so the selection keeps to the listed rows and they show it.
    std::vector<Selected>& selection = *selectedSnapshots;
    // Entries are matched by file, since the rows are new objects and the records are copies. If
    // three are ticked and a filter hides one, two stay selected.
    std::erase_if(selection, [&](Selected& entry) {
        const auto row = std::ranges::find_if(
            rows, [&](const Ref<SnapshotUIElement>& listed) { return listed->Snapshot().file == entry.snapShot.file; });
        if (row == rows.end()) return true;
        entry.row = *row;
        (*row)->ShowSelected(true);
        return false;
    });
    // With nothing selected, the upload and load buttons are made active again for the next
    // selection and the panel goes back to its unselected layout.
    if (selection.empty()) {
        MultipleSelection(false);
        OnElementPress(true);
    }
}

void SnapshotCheatsUISection::OnSnapshotCreated() {
    RefreshCount();
}

void SnapshotCheatsUISection::RefreshCount() {
    // Important records are not in this number, so it can be lower than the count of rows.
    totalSnapshots->SetText("Snapshots: " + std::to_string(CheatsManager::GetSnapshotsCount()));
}

// `status` is true when nothing is selected: the buttons that act on a selection then give way to
// the others.
void SnapshotCheatsUISection::OnElementPress(bool status) {
    ElementButtons->SetActive(!status);
    UploadButtons->SetActive(status);
}

// Uploading and loading take a single record, so both buttons are hidden while several are
// selected.
void SnapshotCheatsUISection::MultipleSelection(bool status) {
    upload->Owner().SetActive(!status);
    load->Owner().SetActive(!status);
}

void SnapshotCheatsUISection::OnRowSelected(const Ref<SnapshotUIElement>& row, bool value) {
    std::vector<Selected>& selection = *selectedSnapshots;
    const auto same = [&](const Selected& entry) { return entry.snapShot.file == row->Snapshot().file; };
    if (value) {
        // A row that reports its tick twice is kept once; a double entry would make one snapshot
        // count as two below.
        if (std::ranges::none_of(selection, same)) selection.push_back({row, row->Snapshot()});
    } else {
        std::erase_if(selection, same);
    }
    switch (selection.size()) {
        case 0:
            MultipleSelection(false);
            OnElementPress(true);
            break;
        case 1:
            copyToClipboard->Owner().SetActive(true);
            load->Owner().SetActive(true);
            // -1 means that the record has no number on the server; one that has a number is not
            // offered for upload.
            upload->Owner().SetActive(selection.front().snapShot.idServer == -1);
            OnElementPress(false);
            break;
        default:
            // Two snapshots can be compared with each other. From three on there is no pair to
            // compare, so the button is hidden.
            copyToClipboard->Owner().SetActive(selection.size() == 2);
            MultipleSelection(true);
            OnElementPress(false);
            break;
    }
}

const SnapShot* SnapshotCheatsUISection::Current() const {
    // The pointer leads into the selection and holds only until that changes; with none or several
    // selected there is no current record.
    return selectedSnapshots->size() == 1 ? &selectedSnapshots->front().snapShot : nullptr;
}

// Filters, order and folding

void SnapshotCheatsUISection::OnChangeFilter(std::string /*value*/) {
    // The argument is not needed, since the rebuild reads the field itself.
    AddAllSnapshots();
}

void SnapshotCheatsUISection::ToggleType(SnapShotType type, bool state) {
    if (state) {
        sortType |= TypeBit(type);
    } else {
        // Only this kind's bit is cleared, so the other kinds keep their state.
        sortType &= ~TypeBit(type);
    }
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnToggleTChange(bool state) {
    ToggleType(SnapShotType::time, state);
}

void SnapshotCheatsUISection::OnToggleEChange(bool state) {
    // The "event" toggle governs the snapshots of kind `trigger`, the ones a restore makes.
    ToggleType(SnapShotType::trigger, state);
}

void SnapshotCheatsUISection::OnToggleDChange(bool state) {
    ToggleType(SnapShotType::demand, state);
}

void SnapshotCheatsUISection::OnToggleOChange(bool state) {
    ToggleType(SnapShotType::online, state);
}

void SnapshotCheatsUISection::OnToggleBChange(bool state) {
    ToggleType(SnapShotType::backup, state);
}

void SnapshotCheatsUISection::OnToggleIChange(bool /*state*/) {
    // The rebuild asks the toggle for its state, so the argument goes unused.
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnChangeSort() {
    sortOrder = !sortOrder;
    ShowArrows();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::ShowArrows() {
    // The directions are read from the current state, not tracked apart, so this has to run after
    // a change of order or folding.
    Point(sortArrow, sortOrder);
    Point(filtersArrow, checks->ActiveSelf());
    Point(settingsArrow, autoSnapshots->ActiveSelf());
}

void SnapshotCheatsUISection::SetSettingsShown(bool shown) {
    autoSnapshots->SetActive(shown);
    maxSnapshotNumber->SetActive(shown);
    filtersSection->SetActive(shown);
    for (const Ref<GameObject>& separator : separatorsForSettings) separator->SetActive(shown);
}

void SnapshotCheatsUISection::UnfoldFilters() {
    // Only the checks fold here; `filtersSection` itself follows the settings.
    checks->SetActive(!checks->ActiveSelf());
    ShowArrows();
}

void SnapshotCheatsUISection::UnfoldSettings() {
    const bool shown = !autoSnapshots->ActiveSelf();
    SetSettingsShown(shown);
    // The filters section has just been hidden with the settings, so open checks are folded too.
    // Unfolding the settings again leaves them closed.
    if (!shown && checks->ActiveSelf()) checks->SetActive(false);
    ShowArrows();
}

// Making, deleting and restoring

void SnapshotCheatsUISection::OnMakeSnapshot() {
    CheatsManager::MakeSnapshot(SnapShotType::demand);
    // The creation event came before the record was added, so the count it showed was the old one
    // and is refreshed here.
    RefreshCount();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnDeleteButtonClick() {
    for (const Selected& entry : *selectedSnapshots) {
        // The entry is a copy, so the index looks the record up by file. The removal leaves the
        // selection alone, so this loop can go on over it.
        CheatsManager::RemoveSnapshot(entry.snapShot);
        if (entry.row) entry.row->Owner().Destroy();
    }
    *SnapshotUIElement::LastPressed = {};
    // Cleared before the rebuild, which would otherwise look for rows of records that no longer
    // exist.
    selectedSnapshots->clear();
    AddAllSnapshots();
    RefreshCount();
    OnElementPress(true);
}

void SnapshotCheatsUISection::OnImportButtonClick() {
    if (const Ref<CheatsManager> manager = Marrow::CheatsManager()) manager->AnalizePublicSnapshotsFolder();
    // Making room for an import may have removed an old snapshot.
    RefreshCount();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnRestoreButtonClick() {
    const SnapShot* current = Current();
    const Ref<CheatsManager> manager = Marrow::CheatsManager();
    // `current` points into the selection, so a copy is handed over that does not depend on what
    // happens to the panel during the restore.
    if (current && manager) manager->RestoreSnapshot(SnapShot(*current));
}

void SnapshotCheatsUISection::OnRestoreOriginalButtonClick() {
    if (const Ref<CheatsManager> manager = Marrow::CheatsManager()) {
        // The file named by this key is the "Present" record. Restoring it deletes the restore
        // keys and then the record itself.
        manager->RestoreSnapshot(Prefs().GetString(kOriginalKey));
    }
}

// The server

void SnapshotCheatsUISection::Tell(const std::string& text, std::string_view button) {
    Warning->SetTexts(text, std::string(button), "");
    // The same dialog serves each message, so callbacks left from an earlier use are cleared.
    Warning->SetCallBacks({});
    Warning->ShowWarning();
}

void SnapshotCheatsUISection::OnDownloadButtonClick() {
    const std::string typed = idToDownload->Value();
    const std::optional<int> id = NumberText::ParseInt(typed);
    // Text that is no whole number is ignored without a message.
    if (!id) return;
    if (CheatsManager::SnapShotDB* index = CheatsManager::SHDB()) {
        // A snapshot already held under that server number is not fetched a second time; the
        // tester is told its name instead.
        if (const SnapShot* held = index->ExistServerSnapshot(*id)) {
            return Tell("The snapshot " + typed + " already exist with the name " + held->name, "Ok");
        }
    }
    Tell("Downloading...", "");
    // The handlers are in place before the request starts, so that even an answer given at once is
    // heard.
    CheatsManager::OnDownloadSetSuccess->Add(this, &SnapshotCheatsUISection::OnDownloadSuccess);
    CheatsManager::OnDownloadSetFail->Add(this, &SnapshotCheatsUISection::OnDownloadFail);
    CheatsManager::DownloadSnapshot(typed);
}

void SnapshotCheatsUISection::OnDownloadSuccess() {
    // Closes the "Downloading..." message before the result takes its place.
    Warning->CloseWarning();
    Tell("The snapshot was downloaded successfully");
    StopListeningToDownload();
    OnElementPress(true);
    *SnapshotUIElement::LastPressed = {};
    AddAllSnapshots();
    // The download may have changed the number of records, and no creation event is sure to report
    // it.
    RefreshCount();
}

void SnapshotCheatsUISection::OnDownloadFail() {
    Warning->CloseWarning();
    Tell("Failed to download snapshot");
    StopListeningToDownload();
}

void SnapshotCheatsUISection::StopListeningToDownload() {
    // Removed by owner, so the listeners of other objects stay.
    CheatsManager::OnDownloadSetSuccess->RemoveAll(this);
    CheatsManager::OnDownloadSetFail->RemoveAll(this);
}

void SnapshotCheatsUISection::OnUploadButtonClick() {
    const SnapShot* current = Current();
    if (!current) return;
    Tell("Uploading...", "");
    // The answer comes later, when the selection may have changed, so the record is kept in a
    // member. The request and the success handler both point at that copy.
    uploading = *current;
    CheatsManager::OnUploadSetSuccess->Add(this, [this](int id) { OnUploadSuccess(id, *uploading); });
    // The request can be answered as an upload or as an update, so both pairs of events are
    // listened to.
    CheatsManager::OnUpdateSetSuccess->Add(this, &SnapshotCheatsUISection::OnUpdateSuccess);
    CheatsManager::OnUpdateSetFail->Add(this, &SnapshotCheatsUISection::OnUpdateFail);
    CheatsManager::OnUploadSetFail->Add(this, &SnapshotCheatsUISection::OnUploadFail);
    CheatsManager::UploadSnapshot(&*uploading, std::nullopt);
}

void SnapshotCheatsUISection::OnUploadSuccess(int index, const SnapShot& snapShot) {
    Warning->CloseWarning();
    std::vector<SnapShot>& records = CheatsManager::GetAllSnapShots();
    // `snapShot` is the kept copy, so the record in the index is found by its file. It may have
    // been removed meanwhile, and then nothing is changed. `index` is the server's number, not a
    // position in the list.
    const auto stored = std::ranges::find(records, snapShot.file, &SnapShot::file);
    if (stored != records.end()) {
        stored->idServer = index;
        // From now on the record does not count towards the limit and is not removed to make room.
        stored->important = true;
    }
    CheatsManager::SaveDB();
    Tell("The snapshot was uploaded successfully\nSnapshot server ID: " + std::to_string(index));
    StopListeningToUpload();
    // The selected copy still has -1 as its server number and would offer the upload again.
    selectedSnapshots->clear();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnUpdateSuccess() {
    Warning->CloseWarning();
    Tell("The snapshot was updated successfully");
    // The selection is kept here, and the rebuild ticks its row again if the filters still list
    // it.
    AddAllSnapshots();
    StopListeningToUpload();
}

void SnapshotCheatsUISection::OnUpdateFail() {
    Warning->CloseWarning();
    Tell("Failed to update snapshot");
    // The index has not changed, so neither the list nor the selection is touched.
    StopListeningToUpload();
}

void SnapshotCheatsUISection::OnUploadFail() {
    Warning->CloseWarning();
    Tell("Failed to upload snapshot");
    StopListeningToUpload();
    selectedSnapshots->clear();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::StopListeningToUpload() {
    // Only one of the four answers arrives for a request, so the other three handlers must go too;
    // left in place, they would run twice after the next upload.
    CheatsManager::OnUploadSetSuccess->RemoveAll(this);
    CheatsManager::OnUpdateSetSuccess->RemoveAll(this);
    CheatsManager::OnUpdateSetFail->RemoveAll(this);
    CheatsManager::OnUploadSetFail->RemoveAll(this);
}

// Comparing

std::vector<snapComparison> SnapshotCheatsUISection::Compare(const UserValues& before, const UserValues& after) {
    std::vector<snapComparison> groups;
    // Only the records of `after` are walked, so a variable that stands in `before` alone does not
    // appear in the result.
    for (const UserVariableBase& record : after.Records()) {
        const Guid id = record.IdVariable();
        const std::string now = record.value.value_or("");
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(id);
        // A variable that the game does not know has no name, collection or default to report, so
        // it is passed over.
        if (!variable) continue;
        std::string was;
        if (before.Contains(id)) {
            const std::string* text = before.Find(id);
            was = text ? *text : "";
        } else {
            // A variable that was not saved before counts as having its default. With a default of
            // "0", a new "0" is no change, while a new "5" is listed as going from "0" to "5".
            was = variable->DefaultValue();
        }
        if (was == now) continue;
        auto group = std::ranges::find(groups, variable->NameCollection(), &snapComparison::collection);
        // A collection gets its group at its first difference, so the groups stand in that order.
        // `insert` gives back an iterator that holds even if the vector moved.
        if (group == groups.end()) group = groups.insert(groups.end(), snapComparison(variable->NameCollection()));
        group->variables.emplace_back(*variable, was, now, std::nullopt, true);
    }
    return groups;
}

void SnapshotCheatsUISection::OnCopyToClipboardButtonClick() {
    const std::vector<Selected>& selection = *selectedSnapshots;
    // One selected snapshot is compared with the running game, the snapshot being the earlier
    // side. With two, the one ticked first is the earlier side, whatever their timestamps say.
    if (selection.size() == 1) {
        *State1 = ValuesOf(selection[0].snapShot.GetJSON().value_or(""));
        // The save as it stands, with the writes that the store has not yet put in "CollectionN".
        *State2 = ValuesOf(SaveManager::MakeBackup());
    } else if (selection.size() == 2) {
        *State1 = ValuesOf(selection[0].snapShot.GetJSON().value_or(""));
        *State2 = ValuesOf(selection[1].snapShot.GetJSON().value_or(""));
    } else {
        return;
    }
    *PartialSnapshot = Compare(*State1, *State2);
    // When nothing differs, the text is still built from the empty result and replaces what the
    // clipboard held.
    Service<Clipboard>().SetText(ComparisonText(*PartialSnapshot));
    Warning->CloseWarning();
    Tell("Copied to clipboard");
}

// Settings

void SnapshotCheatsUISection::OnAutoSnapshotTextChange(std::string newValue) {
    // Text that is no whole number leaves the stored period alone. A value of 0 or less turns the
    // periodic snapshots off.
    if (const std::optional<int> value = NumberText::ParseInt(newValue)) CheatsManager::TimeToSnapshot(*value);
}

void SnapshotCheatsUISection::OnMaxSnapshotsTextChange(std::string newValue) {
    // A lower limit removes nothing by itself. An addition removes at most one old record, so with
    // 12 counted and a new limit of 10, the next snapshot leaves 12.
    if (const std::optional<int> value = NumberText::ParseInt(newValue)) CheatsManager::MaxSnapShots(*value);
}
