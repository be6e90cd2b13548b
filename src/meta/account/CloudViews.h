#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/cloud/CloudSave.h"

class AuthViewController;
class Button;
class CloudData;
class CloudDifferenceManager;
class Image;
class LocalizedText;
class Text;
struct CloudItemsData;

/// One summary figure of a save, in a row of the cloud views: its icon, and "x" with the value and its label.
class ItemDifferenceView : public Component {
public:
    static void Describe(Schema<ItemDifferenceView>& s);

    /// "x1234 coins": the value, one blank, and the label in the player's language.
    static std::string RowText(std::string_view value, std::string_view labelKey);
    void Show(const CloudItemsData& look, std::string_view value);

    Ref<Image> icon;
    Ref<Text> differenceValue;
};

/// Makes a row of `row` under `parent` for each item, after destroying the rows that are there.
void ShowItemRows(const Ref<ItemDifferenceView>& row, const Ref<GameObject>& parent,
                  const std::vector<CloudItemsData>& looks, const std::vector<std::string>& values);

/// The account page of a signed-in player: the save's summary, when it was last checked, and the upload, sign-out and
/// delete buttons. Opening it fetches the cloud's copy, which may open the conflict panel.
class CloudDataView : public Component {
public:
    static void Describe(Schema<CloudDataView>& s);

    void OnCreate() override;
    void OnShown() override;

    /// A sign-in while this page shows fetches the copy again.
    void OnSignIn();
    void UpdateInfo();
    void UpdateInfo(CloudUploadStatus status);
    void ShowCurrentItems();
    void ShowDifferenceManager(CloudData* cloudData);
    void UploadSave();
    void RemoveAccount();
    void OnLogoutButton();
    void OnSignOut();

private:
    void Fetch();
    void OnDownloaded(CloudDownloadStatus status);
    void ShowStatus(std::string_view key);
    void ShowAccount();

    Ref<AuthViewController> authViewController;
    Ref<CloudDifferenceManager> cloudDifferenceManager;
    Ref<LocalizedText> userID;
    Ref<LocalizedText> date;
    /// Tells how the last operation ended; empty at rest.
    Ref<LocalizedText> status;
    Ref<Button> logoutButton;
    Ref<Button> uploadSave;
    Ref<Button> deleteAccount;
    Ref<ItemDifferenceView> itemTemplate;
    Ref<GameObject> content;
};

/// The conflict panel: the summary of this device's save beside the cloud's, and a button to keep each.
class CloudDifferenceManager : public Component {
public:
    static void Describe(Schema<CloudDifferenceManager>& s);

    static inline PerApp<Event<>> OnUpdateSave;

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

    void ShowConflictsResolver();
    void ClearContents();
    void KeepCloudSave();
    void KeepLocalSave();

    Ref<CloudData> cloudData;

private:
    void Close();

    Ref<ItemDifferenceView> itemTemplate;
    Ref<GameObject> localDifferenceParent;
    Ref<GameObject> cloudDifferenceParent;
    Ref<Button> keepCloudSaveButton;
    Ref<Button> keepLocalDataButton;
    bool backKeyWasAllowed = true;
};
