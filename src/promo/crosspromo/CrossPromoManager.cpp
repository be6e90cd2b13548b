/*
 * Fetches the promotion configuration for the player's age group, keeps one downloaded ad ready
 * per image size, and hands ads to views on request. Control starts in OnCreate or a later
 * UpdateAgeGroup, goes through LoadConfigIfNecessary to a stored or a fresh reply, and ends in
 * ActivateConfig, which cleans the media folder and starts one PrepareNextAd per size. The public
 * Show methods go through Show and ShowItem, which empty the size's slot in _nextAdSetup and start
 * the next preparation. The preferences carry the reply, its time, the age group and the last show
 * from one run to the next.
 */
#include "promo/crosspromo/CrossPromoManager.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "core/privacy/CCPA.h"
#include "device/DataFolder.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/base/Files.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "promo/crosspromo/CrossPromoItem.h"

namespace Marrowick::CrossPromo {

namespace {

// Only the fallback handed to GetInt; lying above kAdultAge, it would compare as Adult.
constexpr int kAbsentAge = 99;
// The first age that counts as Adult: 15 gives Kid, 16 gives Adult.
constexpr int kAdultAge = 16;

/// The order in which an activation prepares the sizes.
constexpr std::array kPreparedSizes{CrossPromoMedia::ImageSize::InterstitialLandscape,
                                    CrossPromoMedia::ImageSize::InterstitialPortrait,
                                    CrossPromoMedia::ImageSize::Rectangle,
                                    CrossPromoMedia::ImageSize::LargeBanner,
                                    CrossPromoMedia::ImageSize::InlineRectangle,
                                    CrossPromoMedia::ImageSize::Banner,
                                    CrossPromoMedia::ImageSize::Icon};

// Stamps are stored and compared in a later run, so they need calendar time in whole seconds and
// not a counter that starts with the app.
std::int64_t Now() {
    return Time::DeviceUtcNow().UnixSeconds();
}

// Missing and unreadable stamps give the same empty answer. For the configuration that means a new
// request, for the last impression it means that no spacing is applied.
std::optional<std::int64_t> StoredStamp(std::string_view key) {
    if (!Prefs().HasKey(key)) return std::nullopt;
    const std::optional<std::int64_t> stamp = Rules::ParseStamp(Prefs().GetString(key));
    if (!stamp) Log::Warning("[CrossPromo] the stored {} is no time, so it counts as absent", key);
    return stamp;
}

// A stored name that matches no group is treated like a missing one, so OnCreate goes on to the
// player's age instead of stopping here.
std::optional<CrossPromoManager::AgeGroup> StoredAgeGroup() {
    if (!Prefs().HasKey(CrossPromoManager::PrefsAgeGroupKey)) return std::nullopt;
    const std::string name = Prefs().GetString(CrossPromoManager::PrefsAgeGroupKey);
    const auto group = ParseEnum<CrossPromoManager::AgeGroup>(name);
    if (!group) Log::Warning("[CrossPromo] the stored age group \"{}\" is none, so it counts as absent", name);
    return group;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Asked before a download and again before a show, since both build a path from the two names. It
// logs and answers false where MediaPath in the item would throw.
bool SafeMedia(const std::string& appId, const std::string& filename) {
    if (Rules::IsPlainPathComponent(appId) && Rules::IsPlainPathComponent(filename)) return true;
    Log::Error("[CrossPromo] skipping media \"{}\" of app \"{}\": each must be one plain name", filename, appId);
    return false;
}

}  // namespace

void CrossPromoManager::Describe(Schema<CrossPromoManager>& s) {
    s.Field("configCacheTime", &CrossPromoManager::configCacheTime);
    s.Field("bannerPositionTransform", &CrossPromoManager::bannerPositionTransform);
    s.Field("iconPositionTransform", &CrossPromoManager::iconPositionTransform);
    s.Field("largeBannerPrefab", &CrossPromoManager::largeBannerPrefab);
    s.Field("popupPrefab", &CrossPromoManager::popupPrefab);
    s.Field("rectanglePrefab", &CrossPromoManager::rectanglePrefab);
    s.Field("fullscreenPrefabLandscape", &CrossPromoManager::fullscreenPrefabLandscape);
    s.Field("fullscreenPrefabPortrait", &CrossPromoManager::fullscreenPrefabPortrait);
    s.Field("iconPrefab", &CrossPromoManager::iconPrefab);
}

Ref<CrossPromoManager> CrossPromoManager::Instance() {
    return *instance;
}

// Touches the preferences only: an active configuration, the prepared ads and the downloaded
// pictures stay as they are.
void CrossPromoManager::ClearCache() {
    Prefs().DeleteKey(PrefsTimeKey);
    Prefs().DeleteKey(PrefsAgeGroupKey);
    Prefs().DeleteKey(PrefsJsonKey);
    Prefs().DeleteKey(PrefsLastImpressionTimeKey);
}

std::filesystem::path CrossPromoManager::StorageFolder() {
    return Service<DataFolder>().path / ContentDirectory;
}

// An empty result means that the file is already there; a value means that it is still to be
// fetched. App "42" and file "a.png" give "42/a.png", which is also the tail of the download
// address. The folder is made first so that the later write finds it. A failed lookup counts as
// not downloaded. The caller has to check both names beforehand.
std::optional<std::string> CrossPromoManager::CheckIfMediaFileDownloaded(const std::string& appid,
                                                                         const std::string& mediaFile) {
    std::error_code ignored;
    std::filesystem::create_directories(StorageFolder() / appid, ignored);
    if (std::filesystem::exists(StorageFolder() / appid / mediaFile, ignored)) return std::nullopt;
    return appid + "/" + mediaFile;
}

// The candidates point into app.media and the chosen one is copied out, so the result does not
// depend on the app's lifetime. The empty list returns early because there is no index to draw
// from it. Weights play no part here; they belong to the choice of the app.
std::optional<CrossPromoMedia> CrossPromoManager::ChooseMediaBySize(const CrossPromoPromotedApplication& app,
                                                                    ImageSize size) {
    const std::string_view wanted = CrossPromoMedia::ImageSizeString(size);
    std::vector<const CrossPromoMedia*> candidates;
    for (const CrossPromoMedia& media : app.media) {
        if (media.enabled && media.imageSize == wanted) candidates.push_back(&media);
    }
    if (candidates.empty()) return std::nullopt;
    return *candidates[Chance().Index(candidates.size())];
}

// The constructor and destructor stand here because CrossPromoNextAdSetup is only declared in the
// header, and unique_ptr needs the complete type to make and destroy it.
CrossPromoManager::CrossPromoManager() : _nextAdSetup(std::make_unique<CrossPromoNextAdSetup>()) {}
CrossPromoManager::~CrossPromoManager() = default;

// The first manager takes the shared slot; a later one removes itself before it touches the
// preferences or the network. The age group is then taken from the first source that has one: a
// general audience is Adult whatever is stored, next comes the stored group, then the player's
// age. With none of them, no configuration is loaded until UpdateAgeGroup is called.
void CrossPromoManager::OnCreate() {
    if (*instance && instance->Get() != this) {
        RemoveFromOwner();
        return;
    }
    *instance = Ref<CrossPromoManager>(this);
    Owner().SurviveSceneLoads();

    const Ref<CrossPromoID> id = CrossPromoID::Load();
    if (!id) return;
    AgeGroup group = AgeGroup::Unknown;
    if (id->audience == Audience::GeneralAudience) {
        group = AgeGroup::Adult;
    } else if (const std::optional<AgeGroup> stored = StoredAgeGroup()) {
        group = *stored;
    } else if (Prefs().HasKey(CCPA::kPlayerAgeKey)) {
        group = Prefs().GetInt(CCPA::kPlayerAgeKey, kAbsentAge) < kAdultAge ? AgeGroup::Kid : AgeGroup::Adult;
    } else {
        Log::Info("[CrossPromo] waiting for UpdateAgeGroup() method call (on age gate covered)");
        return;
    }
    UpdateAgeGroup(group);
}

// A duplicate that removed itself is destroyed too, and must not clear the slot that the first
// manager holds.
void CrossPromoManager::OnDestroyed() {
    if (instance->Get() == this) *instance = {};
}

// The stored reply was chosen for one age group, so a change drops it: with "Kid" stored and Adult
// passed in, both keys go and LoadConfigIfNecessary has to ask again. The same group leaves the
// reply in use. _ageGroup is set before loading because LoadConfig writes it into the query.
void CrossPromoManager::UpdateAgeGroup(AgeGroup ageGroup) {
    _ageGroup = ageGroup;
    Log::Info("[CrossPromo] defined age group: {}", EnumName(ageGroup));
    if (Prefs().HasKey(PrefsAgeGroupKey)) {
        const std::string stored = Prefs().GetString(PrefsAgeGroupKey);
        if (stored != EnumName(ageGroup)) {
            Log::Info("[CrossPromo] Age group has changed from '{}' to '{}', resetting config cache", stored,
                      EnumName(ageGroup));
            Prefs().DeleteKey(PrefsJsonKey);
            Prefs().DeleteKey(PrefsTimeKey);
            Prefs().Flush();
        }
    }
    Prefs().SetString(PrefsAgeGroupKey, EnumName(ageGroup));
    Prefs().Flush();
    LoadConfigIfNecessary();
}

// A stored reply is used only with a readable stamp, an age below configCacheTime and a text that
// parses. With the default of 3600, an age of 3599 seconds still uses it and 3600 asks anew. Every
// other outcome ends in LoadConfig.
void CrossPromoManager::LoadConfigIfNecessary() {
    const std::optional<std::int64_t> stamp = StoredStamp(PrefsTimeKey);
    if (!Prefs().HasKey(PrefsJsonKey) || !stamp) {
        Log::Info("[CrossPromo] Config is empty, requesting new");
        StartRoutine(LoadConfig());
        return;
    }
    const std::int64_t age = Now() - *stamp;
    if (age < configCacheTime) {
        Log::Info("[CrossPromo] Using existent config file from {} as its only {} seconds old", *stamp, age);
        if (std::optional<CrossPromoData> stored = CrossPromoData::Parse(Prefs().GetString(PrefsJsonKey))) {
            ActivateConfig(std::move(*stored));
            return;
        }
        Log::Warning("[CrossPromo] the stored config is unreadable, requesting new");
    } else {
        Log::Info("Config is: {} seconds old, requesting new", age);
    }
    StartRoutine(LoadConfig());
}

// Needs the id asset, a store id and a service address, and stops with a log line when one is
// missing. The reply is parsed before anything is stored, so a failed request or an unusable reply
// leaves the stored configuration and the active one untouched.
Routine CrossPromoManager::LoadConfig() {
    const Ref<CrossPromoID> id = CrossPromoID::Load();
    if (!id) {
        Log::Error(
            "CrossPromoID not found in Resources/CrossPromo. Please create one using the Marrowick/CrossPromo/Create "
            "Cross Promo ID menu");
        co_return;
    }
    if (id->androidStoreId.empty()) {
        Log::Error("[CrossPromo] Store id isn't set. Cross Promo will not work.");
        co_return;
    }
    const std::string& endpoint = Service<Settings>().Text(ServerSetting);
    if (endpoint.empty()) {
        Log::Info("[CrossPromo] no service address is set, so no promotion is asked for");
        co_return;
    }
    HttpRequest sent;
    sent.method = "POST";
    sent.url = endpoint;
    // Raw literals keep each \" as two characters, which escapes the GraphQL quotes inside the
    // surrounding JSON string. The age group goes in lower case, so Kid is sent as "kid".
    sent.body = RawBody{
        R"({"query": "query { application(androidStoreId: \")" + id->androidStoreId + R"(\", ageCategory: \")" +
            LowerCase(EnumName(_ageGroup)) +
            R"(\") { id name androidStoreId spacingLength crossSale { id name androidStoreId media { filename imageSize enabled } weight clickUrl impressionUrl} }, cdnUrl } "})",
        "application/json; charset=UTF-8"};
    const std::shared_ptr<const WebRequest> request = Service<HttpClient>().Send(sent);
    co_await Until{[&] { return request->IsDone(); }};

    if (!request->Succeeded()) {
        Log::Error("[CrossPromo] API Error: {}", request->error);
        co_return;
    }
    Log::Info("[CrossPromo] Config json from API: {}", request->body);
    std::optional<CrossPromoData> config = CrossPromoData::Parse(request->body);
    // A reply without a configuration would wipe the pictures and hold off the service for an hour.
    if (!config) {
        Log::Error("[CrossPromo] API Error: the reply holds no configuration");
        co_return;
    }
    // Text and stamp are written together because LoadConfigIfNecessary treats either one without
    // the other as no configuration.
    Prefs().SetString(PrefsJsonKey, request->body);
    Prefs().SetString(PrefsTimeKey, std::to_string(Now()));
    Prefs().Flush();
    ActivateConfig(std::move(*config));
}

// The order matters: the cleanup compares the folder with the new _appConfig, and the preparations
// look on disk for pictures, so they start only after unused ones are gone.
void CrossPromoManager::ActivateConfig(CrossPromoData configData) {
    _appConfig = std::move(configData.data.application);
    _cdnUrl = std::move(configData.data.cdnUrl);
    Log::Info("[CrossPromo] Activating config with {} cross apps", _appConfig->crossSale.size());
    CleanupCrossPromoStorage();
    for (const ImageSize size : kPreparedSizes) StartRoutine(PrepareNextAd(size));
}

// Removes the files that the active configuration no longer names, and whole folders whose name is
// no promoted app's id. An id may be listed more than once; a file then stays only if every entry
// names it. With one entry naming a.png and b.png and the other only a.png, b.png is removed. The
// enabled flag is not looked at, so the picture of a disabled medium stays.
void CrossPromoManager::CleanupCrossPromoStorage() {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(StorageFolder(), error)) return;
    const auto remove = [](const fs::path& file) {
        Log::Info("[CrossPromo] removing unused media: {}", file.string());
        std::error_code ignored;
        fs::remove(file, ignored);
    };
    for (const fs::directory_entry& folder : fs::directory_iterator(StorageFolder(), error)) {
        if (!folder.is_directory(error)) continue;
        const std::string name = folder.path().filename().string();
        std::vector<const CrossPromoPromotedApplication*> owners;
        for (const CrossPromoPromotedApplication& app : _appConfig->crossSale) {
            if (app.id == name) owners.push_back(&app);
        }
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path(), error)) {
            const std::string fileName = file.path().filename().string();
            const auto names = [&](const CrossPromoPromotedApplication* app) {
                return std::ranges::any_of(app->media,
                                           [&](const CrossPromoMedia& m) { return m.filename == fileName; });
            };
            // all_of is true for an empty list, so a folder without owners has to be tested
            // separately. Its files are logged and removed one by one before the folder itself
            // goes.
            if (owners.empty() || !std::ranges::all_of(owners, names)) remove(file.path());
        }
        if (owners.empty()) fs::remove_all(folder.path(), error);
    }
}

// Fills the slot of one size, or leaves it as it was when any step fails; the next show that finds
// the slot empty starts another try. The app and medium are copies held by the routine, since a
// new configuration may replace _appConfig while the download is awaited.
Routine CrossPromoManager::PrepareNextAd(ImageSize size) {
    const std::optional<CrossPromoPromotedApplication> app = ChooseAppForAd(size);
    if (!app) {
        Log::Info(
            "[CrossPromo] Can't prepare next ad for placement: {}. There are no apps with media of such dimension",
            EnumName(size));
        co_return;
    }
    const std::optional<CrossPromoMedia> media = ChooseMediaBySize(*app, size);
    if (!media) {
        Log::Info("[CrossPromo]  Can't prepare next ad for placement: {}. There are no media of such a size for app {}",
                  EnumName(size), app->name);
        co_return;
    }
    if (!SafeMedia(app->id, media->filename)) co_return;
    const std::optional<std::string> relative = CheckIfMediaFileDownloaded(app->id, media->filename);
    Log::Info("[CrossPromo] Next ad for placement: {} would be for app: {} and media: {}{}", EnumName(size), app->name,
              media->filename, relative ? " (requesting file)" : " (already downloaded)");
    // The picture is on disk already, so the slot is filled without a request.
    if (!relative) {
        _nextAdSetup->SetAdInfoForPlacements(size, *app, *media);
        co_return;
    }
    if (!Rules::IsWebAddress(_cdnUrl)) {
        Log::Error("[CrossPromo] the media host \"{}\" is no web address, so nothing is downloaded", _cdnUrl);
        co_return;
    }
    HttpRequest sent;
    // Nothing is put between the two parts, so _cdnUrl has to bring its own closing slash.
    sent.url = _cdnUrl + *relative;
    const std::shared_ptr<const WebRequest> request = Service<HttpClient>().Send(sent);
    co_await Until{[&] { return request->IsDone(); }};
    if (!request->Succeeded() || request->body.empty()) co_return;
    // Decoded only as a test and thrown away. A saved file that is no picture would count as
    // downloaded at the next preparation and would not be fetched again.
    if (!Sprite::FromBytes(request->body)) {
        Log::Error("[CrossPromo] image url {} gave no picture, so nothing is saved", sent.url);
        co_return;
    }
    // Written where the check above looks, whatever escapes the address holds.
    const std::filesystem::path file = StorageFolder() / app->id / media->filename;
    // The presence of a file is all that later checks ask about, so a half-written one must not
    // appear under the final name.
    if (const std::error_code error = WriteFileAtomically(file, request->body)) {
        Log::Error("[CrossPromo] cannot save {}: {}", file.string(), error.message());
        co_return;
    }
    Log::Info("[CrossPromo] image url {} saved to {}", sent.url, file.string());
    // Comes last, so that a filled slot stands for a picture that was saved. A second preparation
    // of the same size replaces the first one's entry.
    _nextAdSetup->SetAdInfoForPlacements(size, *app, *media);
}

// Draws among the apps that are not installed and have media of the size. Installed apps are
// gathered by id first, so that one installed entry rules out all entries with its id. The result
// is a copy, which lets the caller keep it across a wait.
std::optional<CrossPromoPromotedApplication> CrossPromoManager::ChooseAppForAd(ImageSize size) {
    if (!_appConfig) {
        Log::Info("[CrossPromo] can't find any application to promote, app config isn't set");
        return std::nullopt;
    }
    if (_appConfig->crossSale.empty()) {
        Log::Info("[CrossPromo] can't find any application to promote, crossSale list is empty");
        return std::nullopt;
    }
    std::vector<std::string> installed;
    for (const CrossPromoPromotedApplication& app : _appConfig->crossSale) {
        if (CheckPackageForInstall(app.androidStoreId)) {
            Log::Info("[CrossPromo] app {} won't be advertised as already installed", app.id);
            installed.push_back(app.id);
        }
    }
    std::vector<const CrossPromoPromotedApplication*> eligible;
    for (const CrossPromoPromotedApplication& app : _appConfig->crossSale) {
        if (std::ranges::find(installed, app.id) == installed.end() && app.HasMediaOfSize(size))
            eligible.push_back(&app);
    }
    // The draw answers with an id, not an entry. An empty id means that nothing was drawn, which
    // covers an empty list; otherwise the first entry with that id is taken.
    const std::string drawn = Rules::DrawAppId(eligible, Chance());
    if (drawn.empty()) return std::nullopt;
    const auto found = std::ranges::find(_appConfig->crossSale, drawn, &CrossPromoPromotedApplication::id);
    return *found;
}

bool CrossPromoManager::CheckPackageForInstall(const std::string& packageName) {
    // This platform has no way to ask which apps are installed, so every app counts as not installed.
    Log::Warning("[CrossPromo] can't test if {} app installed. Reason: no installed-app checker on this platform",
                 packageName);
    return false;
}

// Checks spacing, then the slot, then the file, then the picture, and shows only when all four
// pass. Each refusal hides the view the way it came in and answers false. A refusal for spacing
// keeps the prepared ad for later, while a missing file or a broken picture empties the slot and
// prepares another.
bool CrossPromoManager::ShowItem(CrossPromoItem& item, ImageSize size, AdDirection direction,
                                 Ref<GameObject> newParent) {
    if (!_appConfig) throw std::runtime_error("no configuration is active");
    const std::optional<std::int64_t> last = StoredStamp(PrefsLastImpressionTimeKey);
    // One stamp serves all placements, so a banner also holds off a popup. With a spacing of 60, a
    // show after 45 seconds is refused and one after 60 goes ahead; a spacing of 0 switches the
    // rule off.
    if (_appConfig->spacingLength != 0 && last) {
        const std::int64_t elapsed = Now() - *last;
        if (elapsed < _appConfig->spacingLength) {
            Log::Warning("[CrossPromo] too early to show new ad, seconds since last impression: {} (waiting: {})",
                         elapsed, _appConfig->spacingLength);
            item.HideItem(item.ShowDirection());
            return false;
        }
    }
    if (!_nextAdSetup->HasNextAdInfo(size)) {
        Log::Info("[CrossPromo] not ready to show ad for placement: {}", EnumName(size));
        item.HideItem(item.ShowDirection());
        StartRoutine(PrepareNextAd(size));
        return false;
    }
    // Bound to a copy of the pair, so app and media stay valid after the slot is erased below.
    const auto [app, media] = _nextAdSetup->GetNextAdInfo(size);
    std::error_code error;
    const std::filesystem::path file = StorageFolder() / app.id / media.filename;
    // The file may have gone since the preparation, for instance through a cleanup after a new
    // configuration. The names are tested first, so the disk is not asked about a path built from
    // names that fail.
    if (!SafeMedia(app.id, media.filename) || !std::filesystem::exists(file, error)) {
        Log::Info("[CrossPromo] {}file isn't present on filesystem (removed manually?), can't show", media.filename);
        item.HideItem(item.ShowDirection());
        _nextAdSetup->SetEmptyAdInfoForPlacements(size);
        StartRoutine(PrepareNextAd(size));
        return false;
    }
    // A picture that does not decode would never show, so it neither counts as shown nor stays on disk.
    if (!item.SetData(app, media)) {
        std::filesystem::remove(file, error);
        item.HideItem(item.ShowDirection());
        _nextAdSetup->SetEmptyAdInfoForPlacements(size);
        StartRoutine(PrepareNextAd(size));
        return false;
    }
    Prefs().SetString(PrefsLastImpressionTimeKey, std::to_string(Now()));
    Log::Info("[CrossPromo] showing ad of size {} for {}", EnumName(size), app.id);
    item.ShowItem(direction, newParent);
    // Emptied before the next preparation starts: with its picture on disk that routine never
    // waits and could fill the slot at once, and a later erase would throw the new ad away.
    _nextAdSetup->SetEmptyAdInfoForPlacements(size);
    StartRoutine(PrepareNextAd(size));
    return true;
}

// The view reference is the placement's own member, so a view made here is reused by later calls.
// Template, anchor and parent therefore matter only while the view is empty. Without a parent the
// view hangs under the manager, which survives scene loads. An exception from any step, including
// those of ShowItem and SetData, is logged, switches off the view if there is one and answers
// false.
bool CrossPromoManager::Show(Ref<CrossPromoItem>& view, const Ref<GameObject>& prefab, const Ref<GameObject>& anchor,
                             Ref<GameObject> parent, ImageSize size, AdDirection direction,
                             Ref<GameObject> handedParent) {
    try {
        if (!view) {
            if (!prefab) throw std::runtime_error("the placement has no template");
            std::optional<Vec2> at;
            if (anchor) at = anchor->Position();
            const Ref<GameObject> made = Instantiate(prefab, parent ? parent : Ref<GameObject>(&Owner()), at);
            if (anchor) made->SetLocalRotation(0);
            view = made->GetComponent<CrossPromoItem>();
            if (!view) throw std::runtime_error("the placement's template has no CrossPromoItem");
        }
        return ShowItem(*view, size, direction, handedParent);
    } catch (const std::exception& error) {
        Log::Error("[CrossPromo] Exception: {}", error.what());
        if (view) view->Owner().SetActive(false);
        return false;
    }
}

// Draws on the LargeBanner slot; ImageSize::Banner is a separate slot that this call does not
// touch.
bool CrossPromoManager::ShowBanner(AdDirection direction) {
    return Show(_largeBanner, largeBannerPrefab, bannerPositionTransform, {}, ImageSize::LargeBanner, direction, {});
}

// Popups use the InlineRectangle slot, so they do not compete with ShowRectangle for a prepared
// ad.
bool CrossPromoManager::ShowPopup(AdDirection direction) {
    return Show(_popup, popupPrefab, {}, {}, ImageSize::InlineRectangle, direction, {});
}

bool CrossPromoManager::ShowRectangle(AdDirection direction) {
    return Show(_rectangle, rectanglePrefab, {}, {}, ImageSize::Rectangle, direction, {});
}

bool CrossPromoManager::ShowIcon(AdDirection direction) {
    return Show(_icon, iconPrefab, iconPositionTransform, {}, ImageSize::Icon, direction, {});
}

// Only the template follows the screen's shape here, and a square screen takes the portrait one.
// Direction None means no exit animation, so closing the view raises OnCloseCrossPromo.
bool CrossPromoManager::ShowFullscreen() {
    const Vec2 screen = Service<Screen>().Size();
    const Ref<GameObject>& prefab = screen.x > screen.y ? fullscreenPrefabLandscape : fullscreenPrefabPortrait;
    return Show(_fullscreen, prefab, {}, {}, ImageSize::InterstitialLandscape, AdDirection::None, {});
}

// Template and size follow the same split: 1920 by 1080 takes both landscape, 1080 by 1920 and a
// square screen take both portrait. newParent is passed twice, once as the parent of a view still
// to be made and once for ShowItem, which moves a view that already exists.
bool CrossPromoManager::ShowFullscreen(Ref<GameObject> newParent) {
    const Vec2 screen = Service<Screen>().Size();
    const Ref<GameObject>& prefab = screen.x > screen.y ? fullscreenPrefabLandscape : fullscreenPrefabPortrait;
    const ImageSize size = screen.y >= screen.x ? ImageSize::InterstitialPortrait : ImageSize::InterstitialLandscape;
    return Show(_fullscreen, prefab, {}, newParent, size, AdDirection::None, newParent);
}

}  // namespace Marrowick::CrossPromo
