#include "services/auth/MoxleyAuthenticationManager.h"

#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "promo/privacy/CCPA.h"
#include "services/auth/AuthProvidersManager.h"
#include "services/auth/CloudUtils.h"
#include "services/auth/MoxleyManager.h"
#include "services/backend/CorbelManager.h"

MoxleyAuthenticationManager::~MoxleyAuthenticationManager() {
    MoxleyManager::OnMoxleySignInEvent->Remove(this, &MoxleyAuthenticationManager::ConnectMoxleyWithCorbel);
}

void MoxleyAuthenticationManager::SignInWithMoxley(const std::string& /*msg*/, Callback<> onCancelOrError) {
    if (CCPA::isMinor()) {
        Log::Info("Signing in is not offered to a minor");
        return onCancelOrError();
    }
    Event<const void*>& signedIn = *MoxleyManager::OnMoxleySignInEvent;
    signedIn.Remove(this, &MoxleyAuthenticationManager::ConnectMoxleyWithCorbel);
    signedIn.Add(this, &MoxleyAuthenticationManager::ConnectMoxleyWithCorbel);
    MoxleyManager::AuthenticateMoxley(false);
}

void MoxleyAuthenticationManager::ConnectMoxleyWithCorbel(const void* /*sender*/) {
    Prefs().SetString(CloudUtils::kAuthProviderKey, AuthProvidersManager::MoxleyProviderId());
    CorbelManager::Instance()->RaiseEventOnLoginSuccess();
    MoxleyAuthenticationEvent->Raise();
}
