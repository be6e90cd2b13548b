/*
 * Runs the account page and the panel where a player chooses between the cloud's save and the
 * local one. While shown, `CloudDataView` listens to the cloud and sign-in events, asks for the
 * cloud's copy, and redraws the account, date and item rows as answers arrive. When a conflict is
 * raised it passes the cloud's data to `CloudDifferenceManager`, which lists both copies. The
 * choice made there raises `OnUpdateSave`, and the page redraws its rows in response.
 */
#include "meta/account/CloudViews.h"

#include <fmt/format.h>

#include "device/games/GamesService.h"
#include "engine/Time.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Log.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/auth/AuthViews.h"
#include "services/backend/CorbelManager.h"
#include "services/cloud/CloudData.h"
#include "services/cloud/CloudManager.h"
#include "services/cloud/LocalData.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kDatePattern = "MM/dd/yyyy HH:mm:ss";
const ContentName kSignedInAs{"string", "Cloud_SignedInAs"};
const ContentName kUnauthorized{"string", "Cloud_Unauthorized"};
const ContentName kCheckedAt{"string", "Cloud_CheckedAt"};
const ContentName kUploaded{"string", "Cloud_Uploaded"};
const ContentName kUploadFailed{"string", "Cloud_UploadFailed"};
const ContentName kDownloadFailed{"string", "Cloud_DownloadFailed"};
const ContentName kNotSignedIn{"string", "Cloud_NotSignedIn"};
const ContentName kDeleted{"string", "Cloud_Deleted"};
const ContentName kDeleteFailed{"string", "Cloud_DeleteFailed"};

// Splits the values from the icons and labels, so that the cloud's values can be drawn with the
// local looks.
std::vector<std::string> ValuesOf(const std::vector<CloudItemsData>& items) {
    std::vector<std::string> values;
    values.reserve(items.size());
    for (const CloudItemsData& item : items) values.push_back(item.value);
    return values;
}

}  // namespace

void ItemDifferenceView::Describe(Schema<ItemDifferenceView>& s) {
    s.Field("icon", &ItemDifferenceView::icon).Required();
    s.Field("differenceValue", &ItemDifferenceView::differenceValue).Required();
}

std::string ItemDifferenceView::RowText(std::string_view value, std::string_view labelKey) {
    // A value of "120" with a label that reads "Coins" gives "x120 Coins".
    return fmt::format("x{} {}", value, Localized(labelKey));
}

void ItemDifferenceView::Show(const CloudItemsData& look, std::string_view value) {
    icon->sprite = look.icon;
    differenceValue->SetText(RowText(value, look.lingovaID));
}

void ShowItemRows(const Ref<ItemDifferenceView>& row, const Ref<GameObject>& parent,
                  const std::vector<CloudItemsData>& looks, const std::vector<std::string>& values) {
    for (const Ref<GameObject>& child : parent->Children()) {
        // Only active children are removed, so a template that is switched off can lie under the
        // same parent and survive.
        if (child->ActiveSelf()) child->Destroy();
    }
    // Values and looks are matched by position and the shorter list decides: 5 values with 3 looks
    // make 3 rows.
    for (std::size_t i = 0; i < values.size() && i < looks.size(); ++i) {
        const Ref<ItemDifferenceView> made = Instantiate(row, parent);
        made->Owner().SetName(fmt::format("Item{}", i));
        // Switching the copy on shows it, and also marks it for removal at the next call.
        made->Owner().SetActive(true);
        made->Show(looks[i], values[i]);
    }
}

void CloudDataView::Describe(Schema<CloudDataView>& s) {
    s.Field("authViewController", &CloudDataView::authViewController);
    s.Field("cloudDifferenceManager", &CloudDataView::cloudDifferenceManager);
    s.Field("userID", &CloudDataView::userID).Required();
    s.Field("date", &CloudDataView::date).Required();
    s.Field("status", &CloudDataView::status).Required();
    s.Field("logoutButton", &CloudDataView::logoutButton).Required();
    s.Field("uploadSave", &CloudDataView::uploadSave).Required();
    s.Field("deleteAccount", &CloudDataView::deleteAccount).Required();
    s.Field("itemTemplate", &CloudDataView::itemTemplate).Required();
    s.Field("content", &CloudDataView::content).Required();
    s.Action("OnSignOut", &CloudDataView::OnSignOut);
}

void CloudDataView::OnCreate() {
    // `UpdateInfo` has two overloads, so a lambda picks the one that takes the upload status.
    ListenWhileShown(*CloudManager::OnUploadStatusChanged,
                     [this](CloudUploadStatus uploaded) { UpdateInfo(uploaded); });
    ListenWhileShown(*CloudManager::OnDownloadStatusChanged, &CloudDataView::OnDownloaded);
    ListenWhileShown(*CloudManager::OnDownloadCloudInfo, [this] { UpdateInfo(); });
    ListenWhileShown(*CloudDifferenceManager::OnUpdateSave, &CloudDataView::ShowCurrentItems);
    ListenWhileShown(*CloudManager::OnCloudManagerSignIn, &CloudDataView::ShowCurrentItems);
    ListenWhileShown(*CloudManager::OnConflictResolver, &CloudDataView::ShowDifferenceManager);
    ListenWhileShown(logoutButton->onClick, &CloudDataView::OnLogoutButton);
    ListenWhileShown(uploadSave->onClick, &CloudDataView::UploadSave);
    ListenWhileShown(deleteAccount->onClick, &CloudDataView::RemoveAccount);
}

void CloudDataView::OnShown() {
    // Whether sign-in is offered may have changed since it last showed.
    if (CorbelManager::IsEnabled())
        ListenUntilHidden(CorbelManager::Instance()->OnLoginSuccess, &CloudDataView::OnSignIn);
    // Clears the message left from an earlier visit before any new answer comes in.
    ShowStatus({});
    ShowAccount();
    // A player who opens the page signed in has not seen the cloud's copy in this run, and may not upload until then.
    Fetch();
}

void CloudDataView::OnSignIn() {
    // Signing in can happen on another screen of the controller, so the page is brought forward
    // before its data is asked for.
    authViewController->SwitchToCloudDataView();
    Fetch();
}

void CloudDataView::Fetch() {
    // With the backend disabled there is nothing to ask, and the date and the rows are left as
    // they are.
    if (!CorbelManager::IsEnabled()) return;
    CloudManager::Instance()->DownloadDataFromCloud();
    // The page is filled from local data right after the request. The same update runs again when
    // `OnDownloadCloudInfo` is raised.
    UpdateInfo();
}

void CloudDataView::UpdateInfo() {
    // The time comes from the device's clock at the moment of the redraw, not from the cloud's
    // copy.
    date->Show(kCheckedAt, Time::DeviceNow().ToString(kDatePattern));
    ShowAccount();
    ShowCurrentItems();
}

void CloudDataView::UpdateInfo(CloudUploadStatus uploaded) {
    if (uploaded == CloudUploadStatus::UploadFailed) ShowStatus(kUploadFailed);
    // Statuses other than success and failure leave the page untouched. A failure changes only the
    // message, so the date and rows keep their last state.
    if (uploaded != CloudUploadStatus::UploadSuccess) return;
    ShowStatus(kUploaded);
    UpdateInfo();
}

void CloudDataView::OnDownloaded(CloudDownloadStatus downloaded) {
    // Comes first for every outcome, because the answer may have changed which user is known. The
    // rows are not redrawn here; that is left to `OnDownloadCloudInfo`.
    ShowAccount();
    if (downloaded == CloudDownloadStatus::DownloadFailed) ShowStatus(kDownloadFailed);
    if (downloaded == CloudDownloadStatus::DownloadUserNotAuthenticated) ShowStatus(kNotSignedIn);
}

void CloudDataView::ShowCurrentItems() {
    const Ref<LocalData> local = LocalData::Instance();
    // The list is reloaded before it is read, or the rows would show the values of an earlier
    // load.
    local->ReloadData();
    ShowItemRows(itemTemplate, content, local->localDatas, ValuesOf(local->localDatas));
}

void CloudDataView::ShowDifferenceManager(CloudData* cloudData) {
    cloudDifferenceManager->Owner().SetActive(true);
    // Has to be set before `ShowConflictsResolver`, which reads it to fill the cloud's column.
    cloudDifferenceManager->cloudData = cloudData;
    cloudDifferenceManager->ShowConflictsResolver();
}

void CloudDataView::UploadSave() {
    // A refused upload says nothing of its own, so the page keeps telling why the copy was not read.
    CloudManager::Instance()->UploadLocalSave();
}

void CloudDataView::RemoveAccount() {
    // An older message is wiped first, so that it cannot be taken for the result of this deletion.
    // The new one appears when one of the two callbacks runs.
    ShowStatus({});
    CloudManager::Instance()->DeleteSaves({this, [this] { ShowStatus(kDeleted); }},
                                          {this, [this] { ShowStatus(kDeleteFailed); }});
}

void CloudDataView::OnLogoutButton() {
    // The save loses its checked mark before the screen changes, so the next sign-in starts from
    // an unchecked save.
    CloudManager::Instance()->SetSaveChecked(false);
    authViewController->SwitchToSignUpScreen();
}

// Offered by name through `Describe`; `OnCreate` connects no event to it.
void CloudDataView::OnSignOut() {
    userID->Show(kUnauthorized);
}

void CloudDataView::ShowStatus(std::string_view key) {
    status->SetKey(std::string(key));
    // An empty key stands for no message, and the text itself is emptied as well so that the
    // previous message does not stay visible.
    if (!key.empty()) return;
    if (const Ref<Text> text = status->GetComponent<Text>()) text->SetText({});
}

void CloudDataView::ShowAccount() {
    const User& user = CloudManager::Instance()->currentUser;
    // The first non-empty entry wins: the cloud user's name, their uid, the games account's
    // display name, then its id. A user without a name but with a uid is shown by the uid, even if
    // the games account has a display name.
    std::string shown = user.name.empty() ? user.uid : user.name;
    // Until the first download answers, the games account tells who is signed in.
    if (const std::optional<GamesPlayer> player = Service<GamesService>().LocalPlayer(); shown.empty() && player)
        shown = player->displayName.empty() ? player->id : player->displayName;
    // When nobody is known the label is left alone, so a text such as the one from `OnSignOut`
    // stays.
    if (!shown.empty()) userID->Show(kSignedInAs, shown);
}

void CloudDifferenceManager::Describe(Schema<CloudDifferenceManager>& s) {
    s.Field("cloudData", &CloudDifferenceManager::cloudData);
    s.Field("itemTemplate", &CloudDifferenceManager::itemTemplate).Required();
    s.Field("localDifferenceParent", &CloudDifferenceManager::localDifferenceParent).Required();
    s.Field("cloudDifferenceParent", &CloudDifferenceManager::cloudDifferenceParent).Required();
    s.Field("keepCloudSaveButton", &CloudDifferenceManager::keepCloudSaveButton).Required();
    s.Field("keepLocalDataButton", &CloudDifferenceManager::keepLocalDataButton).Required();
}

void CloudDifferenceManager::OnCreate() {
    ListenWhileShown(keepCloudSaveButton->onClick, &CloudDifferenceManager::KeepCloudSave);
    ListenWhileShown(keepLocalDataButton->onClick, &CloudDifferenceManager::KeepLocalSave);
}

void CloudDifferenceManager::OnShown() {
    // Until the player chooses, uploads stay refused, and this run would not ask again: the back key must not leave.
    backKeyWasAllowed = std::exchange(*PopupNavigationController::AllowBackButton, false);
}

// Puts back the value found on showing instead of plain true, so a back key that was already
// disabled stays disabled.
void CloudDifferenceManager::OnHidden() {
    *PopupNavigationController::AllowBackButton = backKeyWasAllowed;
}

void CloudDifferenceManager::ShowConflictsResolver() {
    // `ShowDifferenceManager` has already done this; repeating it lets the method be called on its
    // own.
    Owner().SetActive(true);
    const Ref<LocalData> local = LocalData::Instance();
    local->ReloadData();
    // Both columns are emptied before the cloud copy is tested, so a missing copy leaves them
    // blank instead of showing rows from an earlier conflict.
    ClearContents();
    if (!cloudData) return Log::Error("CloudDifferenceManager: there is no cloud copy to show");
    // The cloud's rows wear the local icons and labels: the downloaded ones are never trusted for looks.
    ShowItemRows(itemTemplate, cloudDifferenceParent, local->localDatas, ValuesOf(cloudData->cloudDatas));
    // Both columns use the same looks in the same order, so an item has the same place, icon and
    // label in each and only the values differ.
    ShowItemRows(itemTemplate, localDifferenceParent, local->localDatas, ValuesOf(local->localDatas));
}

void CloudDifferenceManager::ClearContents() {
    for (const Ref<GameObject>& parent : {localDifferenceParent, cloudDifferenceParent}) {
        for (const Ref<GameObject>& child : parent->Children()) {
            // Follows the same rule as `ShowItemRows`: inactive children, such as a template, are
            // kept.
            if (child->ActiveSelf()) child->Destroy();
        }
    }
}

void CloudDifferenceManager::KeepCloudSave() {
    CloudManager::Instance()->KeepCloudData();
    // Raised after the choice is handed over, because listeners reload the local data at once and
    // should find the chosen save.
    OnUpdateSave->Raise();
    Close();
}

void CloudDifferenceManager::KeepLocalSave() {
    CloudManager::Instance()->KeepLocalData();
    // The page is told here too, so both choices end with the same redraw and the panel closed.
    OnUpdateSave->Raise();
    Close();
}

void CloudDifferenceManager::Close() {
    // Only hides the panel; the object stays and is switched on again for the next conflict.
    Owner().SetActive(false);
}
