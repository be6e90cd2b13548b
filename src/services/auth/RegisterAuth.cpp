/*
 * Adds the sign-in components, the provider holder and the account views to the registry that the
 * caller passes in.
 */
#include "services/auth/RegisterAuth.h"

#include "engine/assets/Registry.h"
#include "services/auth/AuthViews.h"
#include "services/auth/MoxleyAuthenticationManager.h"
#include "services/auth/MoxleyManager.h"

void RegisterAuth(Registry& registry) {
    registry.Add<MoxleyManager, MoxleySetup, MarrowAuthenticationManager>();
    registry.Add<AuthViewController, LoginView, RegisterView>();
}
