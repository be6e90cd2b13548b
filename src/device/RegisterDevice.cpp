/*
 * Wires the device layer into the app in two separate steps. `RegisterDevice` makes the components
 * known and queues `StartDevice`, which hooks the per-frame work and fills gaps among the
 * services. `OpenDataFolder` loads what the folder holds into the shared services.
 */
#include "device/RegisterDevice.h"

#include "device/AttributionSdk.h"
#include "device/Clipboard.h"
#include "device/DataFolder.h"
#include "device/DateTimePickers.h"
#include "device/DeviceFacts.h"
#include "device/Links.h"
#include "device/LocalConsentSdk.h"
#include "device/LocalDialogs.h"
#include "device/LocalSavedGames.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "device/StandIns.h"
#include "device/ads/LocalMediationSdk.h"
#include "device/ads/LocalOfferwallSdk.h"
#include "device/ads/PlaceholderAd.h"
#include "device/backend/LocalBackendSdk.h"
#include "device/games/LocalGamesService.h"
#include "device/notifications/LocalNotifications.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/assets/Registry.h"
#include "engine/base/Random.h"
#include "engine/object/AppState.h"

namespace {

template <class Interface, class StandIn>
void ProvideIfMissing() {
    // A service that the host provided before start-up is kept, so hosts must provide theirs
    // before `StartDevice` runs.
    if (!FindService<Interface>()) Provide<Interface, StandIn>();
}

void StartDevice() {
    App::On(Phase::Input).Add(&Service<StandIns>(), &StandIns::Update);
    App::On(Phase::Input).Add(PlaceholderScreen::TakeBackKey);

    ProvideIfMissing<AttributionSdk, LocalAttributionSdk>();
    ProvideIfMissing<BackendSdk, LocalBackendSdk>();
    ProvideIfMissing<Clipboard, LocalClipboard>();
    ProvideIfMissing<ConsentSdk, LocalConsentSdk>();
    ProvideIfMissing<DateTimePickers, LocalDateTimePickers>();
    ProvideIfMissing<GamesService, LocalGamesService>();
    ProvideIfMissing<Links, LocalLinks>();
    ProvideIfMissing<MediationSdk, LocalMediationSdk>();
    ProvideIfMissing<NativeDialogs, LocalDialogs>();
    ProvideIfMissing<OfferwallSdk, LocalOfferwallSdk>();
    ProvideIfMissing<SavedGames, LocalSavedGames>();
    ProvideIfMissing<SystemNotifications, LocalNotifications>();

    // The dialogs service is looked up when a flush fails, not now, so the message goes to
    // whichever one is provided then.
    Prefs().onFlushFailed = [](const std::string& why) { Service<NativeDialogs>().ShowToast(why, ToastLength::Long); };
    // Unscaled time keeps the flush delay in real seconds when the game is slowed or paused.
    App::On(Phase::FrameEnd).Add([] { Prefs().Update(Time::UnscaledDelta()); });
    App::On(Phase::Flush).Add([] { Prefs().Flush(); });
}

}  // namespace

void RegisterDevice(Registry& registry) {
    registry.Add<DialogView>();
    registry.Add<GamesSignInSheet>();
    registry.Add<LocalConsentForm>();
    registry.Add<PlaceholderVideo, PlaceholderBanner, PlaceholderOfferwall>();
    registry.AtStartup(StartDevice);
}

void OpenDataFolder(const std::filesystem::path& folder, Random identifierSource) {
    // Goes first because it throws when the folder is in use or not writable. The other services
    // are then still untouched.
    Prefs().Open(folder);
    Service<DataFolder>().path = folder;
    Service<Settings>().Load(FindAssetsFolder() / "settings.json");
    // Loaded second so that its members replace those of the same name from the assets; settings
    // it does not mention keep their defaults.
    Service<Settings>().Load(folder / "settings.json");
    Service<DeviceFacts>().uniqueIdentifier = LoadOrMakeDeviceIdentifier(folder, identifierSource);
}
