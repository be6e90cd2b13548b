#pragma once

#include <vector>

#include "cheats/popup/CheatsUISection.h"
#include "cheats/snapshots/SnapShot.h"
#include "cheats/snapshots/SnapshotRecords.h"
#include "engine/object/AppState.h"
#include "save/UserValues.h"

class Button;
class SnapshotUIElement;
class Text;
class TextField;
class Toggle;
class WarningLogic;

/// The cheats popup's page of save snapshots: lists them with filters and an order, makes one now, edits, deletes and
/// restores them, goes back to the state before the first restore, sends one to the cheats server or fetches one by
/// its id, imports the saves dropped into the import folder, copies what differs between two saves, and sets the timer
/// and the limit of automatic snapshots.
///
/// Automatic snapshots pause while the page is shown. Every handler is bound when it shows and unbound when it hides.
class SnapshotCheatsUISection : public CheatsUISection {
public:
    /// A selected row, with its snapshot, which outlives the row.
    struct Selected {
        Ref<SnapshotUIElement> row;
        SnapShot snapShot;
    };

    static void Describe(Schema<SnapshotCheatsUISection>& s);

    /// Type bits of the filter, by snapshot type.
    static int TypeBit(SnapShotType type) { return 1 << static_cast<int>(type); }
    /// What differs from `before` to `after`, by collection, in the order in which `after` lists them. A variable
    /// that `before` lacks is compared with its default; one that is no longer defined is left out.
    static std::vector<snapComparison> Compare(const UserValues& before, const UserValues& after);

    static inline PerApp<std::vector<Selected>> selectedSnapshots;
    static inline PerApp<Ref<SnapshotCheatsUISection>> instance;
    static inline PerApp<std::vector<snapComparison>> PartialSnapshot;
    static inline PerApp<UserValues> State1;
    static inline PerApp<UserValues> State2;
    /// Raised by a row; true when no row is pressed any more.
    static inline PerApp<Event<bool>> OnElementSellected;

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

    void AddAllSnapshots();
    void OnSnapshotCreated();
    void OnElementPress(bool status);
    void MultipleSelection(bool status);
    /// The row's tick changed: the selection and the buttons follow it.
    void OnRowSelected(const Ref<SnapshotUIElement>& row, bool value);
    void UnfoldSettings();
    void UnfoldFilters();
    void OnChangeFilter(std::string value);
    void OnToggleTChange(bool state);
    void OnToggleEChange(bool state);
    void OnToggleDChange(bool state);
    void OnToggleOChange(bool state);
    void OnToggleBChange(bool state);
    void OnToggleIChange(bool state);
    void OnChangeSort();
    void OnCopyToClipboardButtonClick();
    void OnDeleteButtonClick();
    void OnDownloadButtonClick();
    void OnDownloadSuccess();
    void OnDownloadFail();
    /// Takes in the saves dropped into the import folder, and lists them.
    void OnImportButtonClick();
    void OnUploadButtonClick();
    void OnUploadSuccess(int index, const SnapShot& snapShot);
    void OnUpdateSuccess();
    void OnUpdateFail();
    void OnUploadFail();
    void OnRestoreButtonClick();
    void OnRestoreOriginalButtonClick();
    void OnMakeSnapshot();
    void OnAutoSnapshotTextChange(std::string newValue);
    void OnMaxSnapshotsTextChange(std::string newValue);

private:
    /// The section's buttons, toggles and fields, heard while it shows.
    void ListenToControls();
    void ToggleType(SnapShotType type, bool state);
    void ShowArrows();
    void SetSettingsShown(bool shown);
    /// Shows a message with one button "OK", or with none.
    void Tell(const std::string& text, std::string_view button = "OK");
    void StopListeningToUpload();
    void StopListeningToDownload();
    void RefreshCount();
    /// The one selected snapshot, on which upload and restore act.
    const SnapShot* Current() const;

    Ref<Text> totalSnapshots;
    Ref<TextField> autoSnapshotTime;
    Ref<TextField> maxSnapshotsNumber;
    Ref<Button> snapshotNow;
    Ref<Button> reset;
    Ref<Button> delete_;
    Ref<Button> upload;
    Ref<Button> load;
    Ref<Button> copyToClipboard;
    Ref<Button> unfoldFilters;
    Ref<Button> unfoldSettings;
    Ref<GameObject> autoSnapshots;
    Ref<GameObject> maxSnapshotNumber;
    Ref<GameObject> filtersSection;
    std::vector<Ref<GameObject>> separatorsForSettings;
    Ref<GameObject> checks;
    Ref<WarningLogic> Warning;
    Ref<GameObject> ElementButtons;
    Ref<GameObject> UploadButtons;
    Ref<TextField> filter;
    Ref<TextField> idToDownload;
    Ref<Button> download;
    Ref<Button> import_;
    Ref<Toggle> timeToggle;
    Ref<Toggle> eventToggle;
    Ref<Toggle> demandToggle;
    Ref<Toggle> backupToggle;
    Ref<Toggle> onlineToggle;
    Ref<Toggle> important;
    Ref<Button> sort;
    Ref<GameObject> snapshotsContent;
    Ref<GameObject> snapshotPrefab;
    /// The arrows of `sort`, `unfoldFilters` and `unfoldSettings`.
    Ref<GameObject> sortArrow;
    Ref<GameObject> filtersArrow;
    Ref<GameObject> settingsArrow;
    int sortType = 31;
    bool sortOrder = false;

    /// The snapshot being uploaded.
    std::optional<SnapShot> uploading;
};
