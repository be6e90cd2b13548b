#include "device/RegisterDevice.h"

#include "device/AttributionSdk.h"
#include "device/Clipboard.h"
#include "device/DataFolder.h"
#include "device/DeviceFacts.h"
#include "device/Links.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "device/StandIns.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/assets/Registry.h"
#include "engine/base/Random.h"
#include "engine/object/AppState.h"

namespace {

template <class Interface, class StandIn>
void ProvideIfMissing() {
    if (!FindService<Interface>()) Provide<Interface, StandIn>();
}

void StartDevice() {
    ProvideIfMissing<AttributionSdk, LocalAttributionSdk>();
    ProvideIfMissing<Clipboard, LocalClipboard>();
    ProvideIfMissing<Links, LocalLinks>();

    App::On(Phase::Input).Add(&Service<StandIns>(), &StandIns::Update);
    App::On(Phase::FrameEnd).Add([] { Prefs().Update(Time::UnscaledDelta()); });
    App::On(Phase::Flush).Add([] { Prefs().Flush(); });
}

}  // namespace

void RegisterDevice(Registry& registry) {
    registry.AtStartup(StartDevice);
}

void OpenDataFolder(const std::filesystem::path& folder, Random identifierSource) {
    Prefs().Open(folder);
    Service<DataFolder>().path = folder;
    Service<Settings>().Load(FindAssetsFolder() / "settings.json");
    Service<Settings>().Load(folder / "settings.json");
    Service<DeviceFacts>().uniqueIdentifier = LoadOrMakeDeviceIdentifier(folder, identifierSource);
}
