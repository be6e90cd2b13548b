/*
 * Pairs each way to sign in with the backend's text for it. GenerateProviders replaces the whole
 * map, so calling it again after the constructor adds no duplicates.
 */
#include "services/auth/AuthProvidersManager.h"

#include "device/backend/BackendSdk.h"

std::string AuthProvidersManager::MoxleyProviderId() {
    return std::string(BackendProvider::kMoxley);
}

std::string AuthProvidersManager::PippinProviderId() {
    return std::string(BackendProvider::kPippin);
}

void AuthProvidersManager::GenerateProviders() {
    providers = {{ProvidersID::Email, std::string(BackendProvider::kEmail)},
                 {ProvidersID::Moxley, MoxleyProviderId()},
                 {ProvidersID::Pippin, PippinProviderId()}};
}
