/*
 * Drives the account screen: one controller that shows one of three views, and the two forms for
 * signing in and registering. A form clears its message, checks its fields through FirstFormError,
 * disables its button and then raises a backend event; the handler of that event shows the result
 * and gives the button back. Handlers are attached with ListenWhileShown, so a view must also
 * restore its own state when it opens or closes. Both forms share the helpers for messages, the
 * online check and the games account, and a successful sign-in is picked up by the controller, not
 * by the form.
 */
#include "services/auth/AuthViews.h"

#include "core/privacy/CCPA.h"
#include "device/DeviceFacts.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Strings.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "services/auth/CloudUtils.h"
#include "services/auth/MoxleyAuthenticationManager.h"
#include "services/backend/CorbelManager.h"

namespace {

// The checks below hand these keys out as std::string_view, so they must outlive the calls; at
// namespace scope they do.
const ContentName kMailEmpty{"string", "on_create_account_mail_empty"};
const ContentName kMailInvalid{"string", "on_create_account_invalid_mail"};
const ContentName kPasswordEmpty{"string", "on_create_account_empty_pass"};
const ContentName kNameEmpty{"string", "on_create_account_empty_name"};
const ContentName kLoginCanceled{"string", "on_login_canceled"};
const ContentName kLoginFailed{"string", "on_login_failed"};
const ContentName kCreateFailure{"string", "on_create_failure"};
const ContentName kCreateCancel{"string", "on_create_cancel"};
const ContentName kRecoveryPass{"string", "on_recovery_pass"};
const ContentName kNoInternet{"string", "internet_connection_error"};
const ContentName kNotForMinors{"string", "Account_MinorSignIn"};

// An empty result means the address is fine; an empty address is an error with a message of its
// own.
std::string_view EmailError(std::string_view email) {
    if (email.empty()) return kMailEmpty;
    return CloudUtils::IsValidEmail(email) ? std::string_view() : kMailInvalid;
}

/// The focus wait of both forms: the social buttons show only while the device is online.
void ShowWhetherOnline(LocalizedText& message, GameObject& socialButtons) {
    // Read once, so the message and the buttons cannot disagree. When online, the empty key also
    // wipes an earlier message.
    const bool online = CloudUtils::InternetAvailable();
    ShowAuthMessage(message, online ? std::string_view() : kNoInternet);
    socialButtons.SetActive(online);
}

/// A minor is told why nothing happens, rather than left tapping.
void SignInWithMoxley(LocalizedText& message, Callback<> onCancelOrError) {
    // Returns before the callback is handed on, so a caller must not disable its button and count
    // on the callback to restore it for a minor.
    if (CCPA::isMinor()) return ShowAuthMessage(message, kNotForMinors);
    MarrowAuthenticationManager::Instance()->MoxleyAuthenticationManager().SignInWithMoxley(message.Key(),
                                                                                            std::move(onCancelOrError));
}

}  // namespace

// The key is set first and the text emptied after, so the blank text is the last thing written. A
// label without a Text component just gets the key.
void ShowAuthMessage(LocalizedText& label, std::string_view key) {
    label.SetKey(std::string(key));
    if (!key.empty()) return;
    if (const Ref<Text> text = label.GetComponent<Text>()) text->SetText({});
}

// For example, an empty name, the e-mail "x" and an empty password give kNameEmpty when the name
// is asked for. When it is not, they give kMailInvalid, because "x" has no @. The password is only
// tested for being empty.
std::string_view FirstFormError(std::string_view name, std::string_view email, std::string_view password,
                                bool nameAsked) {
    if (nameAsked && name.empty()) return kNameEmpty;
    if (const std::string_view error = EmailError(email); !error.empty()) return error;
    return password.empty() ? kPasswordEmpty : std::string_view();
}

// The switching methods use the three views without a null check, hence Required. The button may
// be absent, and OnCreate tests it.
void AuthViewController::Describe(Schema<AuthViewController>& s) {
    s.Field("signInView", &AuthViewController::signInView).Required();
    s.Field("registerView", &AuthViewController::registerView).Required();
    s.Field("cloudDataView", &AuthViewController::cloudDataView).Required();
    s.Field("showLoginUIButton", &AuthViewController::showLoginUIButton);
    s.Action("CheckLogged", &AuthViewController::CheckLogged);
    s.Action("SwitchToCloudDataView", &AuthViewController::SwitchToCloudDataView);
    s.Action("SwitchToSignInScreen", &AuthViewController::SwitchToSignInScreen);
    s.Action("SwitchToSignUpScreen", &AuthViewController::SwitchToSignUpScreen);
}

// The backend manager must exist before this component is created, because its instance is used
// here without a check.
void AuthViewController::OnCreate() {
    if (showLoginUIButton) ListenWhileShown(showLoginUIButton->onClick, &AuthViewController::CheckLogged);
    ListenWhileShown(CorbelManager::Instance()->OnLoginSuccess, &AuthViewController::SwitchToCloudDataView);
}

void AuthViewController::OnShown() {
    CheckLogged();
}

// A player who is not known on this device lands on account creation, not on the sign-in form,
// which is reached from there.
void AuthViewController::CheckLogged() {
    if (CloudUtils::IsUserAlreadyLogged()) {
        SwitchToCloudDataView();
    } else {
        SwitchToSignUpScreen();
    }
}

// Like the two methods below, it sets all three views, so exactly one is active whatever was shown
// before. A new view has to be added to each of the three methods.
void AuthViewController::SwitchToCloudDataView() {
    cloudDataView->SetActive(true);
    signInView->SetActive(false);
    registerView->SetActive(false);
}

void AuthViewController::SwitchToSignInScreen() {
    registerView->SetActive(false);
    cloudDataView->SetActive(false);
    signInView->SetActive(true);
}

void AuthViewController::SwitchToSignUpScreen() {
    signInView->SetActive(false);
    cloudDataView->SetActive(false);
    registerView->SetActive(true);
}

// loginAsGuestButton is the one field that may be missing, so each use of it needs a null check.
void LoginView::Describe(Schema<LoginView>& s) {
    s.Field("errorMessageTxt", &LoginView::errorMessageTxt).Required();
    s.Field("recoverPassTxt", &LoginView::recoverPassTxt).Required();
    s.Field("emailField", &LoginView::emailField).Required();
    s.Field("passwordField", &LoginView::passwordField).Required();
    s.Field("loginButton", &LoginView::loginButton).Required();
    s.Field("loginAsGuestButton", &LoginView::loginAsGuestButton);
    s.Field("loginWithMoxleyButton", &LoginView::loginWithMoxleyButton).Required();
    s.Field("loginWithPippinButton", &LoginView::loginWithPippinButton).Required();
    s.Field("recoverPassButton", &LoginView::recoverPassButton).Required();
    s.Field("rrssButtons", &LoginView::rrssButtons).Required();
    s.Field("passMsg", &LoginView::passMsg).Required();
}

void LoginView::OnCreate() {
    // Decided once, at creation, from the start of the system's name: a name that begins with
    // "iOS" shows the button, and "Android" hides it.
    loginWithPippinButton->Owner().SetActive(Service<DeviceFacts>().operatingSystem.starts_with("iOS"));
    ListenWhileShown(emailField->onEndEdit, &LoginView::OnEndEmailInsert);
    ListenWhileShown(loginButton->onClick, &LoginView::OnLogin);
    ListenWhileShown(loginWithMoxleyButton->onClick, &LoginView::OnLoginWithMoxley);
    ListenWhileShown(loginWithPippinButton->onClick, &LoginView::OnLoginWithPippin);
    ListenWhileShown(recoverPassButton->onClick, &LoginView::OnRecoverPassword);
    CorbelManager& backend = *CorbelManager::Instance();
    ListenWhileShown(backend.OnLoginSuccess, &LoginView::OnLoginSuccess);
    ListenWhileShown(backend.AuthOnSignInCancel, &LoginView::OnSignInCanceled);
    ListenWhileShown(backend.AuthOnSignInFailure, &LoginView::OnSignInFailed);
    ListenWhileShown(backend.OnMailSent, &LoginView::OnMailSent);
    ListenWhileShown(backend.OnFailedMSG, &LoginView::OnFailedMessage);
}

// Each opening starts with empty fields and no message. The message is cleared before the routine
// starts, since the routine may put the no-internet message there.
void LoginView::OnShown() {
    ShowMessage({});
    emailField->SetValueWithoutNotify({});
    passwordField->SetValueWithoutNotify({});
    // Set so that the routine's wait is met at once on opening and the online check does not hang
    // on an earlier loss of focus.
    isInFocus = true;
    StartRoutine(WaitForFocus());
}

// The backend's answers are heard only while the view is shown, so one that comes after closing
// would not give the button back. Without this line the form could open again with a dead button.
void LoginView::OnHidden() {
    loginButton->SetInteractable(true);
}

void LoginView::OnAppFocus(bool focus) {
    isInFocus = focus;
    // Started on losing focus, not on gaining it: the routine sleeps until the player is back and
    // then checks the network again, so switching the connection on in the device's settings
    // brings the social buttons back.
    if (!focus) StartRoutine(WaitForFocus());
}

Routine LoginView::WaitForFocus() {
    co_await Until{[this] { return isInFocus; }};
    ShowWhetherOnline(*errorMessageTxt, *rrssButtons);
}

void LoginView::ShowMessage(std::string_view key) {
    ShowAuthMessage(*errorMessageTxt, key);
}

// Puts back the handler that OnMailSent takes off. Clearing first keeps a single handler however
// often the address is edited; without it one tap would run OnRecoverPassword several times.
void LoginView::OnEndEmailInsert(const std::string& email) {
    if (email.empty()) return;
    recoverPassButton->onClick.Clear();
    recoverPassButton->onClick.Add(this, &LoginView::OnRecoverPassword);
}

void LoginView::OnLogin() {
    ShowMessage({});
    // This form has no name field, so the empty name is passed with nameAsked false and is
    // ignored.
    const std::string_view error = FirstFormError({}, emailField->Value(), passwordField->Value(), false);
    if (!error.empty()) return ShowMessage(error);
    // Must come before the failure is raised: OnSignInFailed enables the button, and disabling it
    // afterwards would leave it dead.
    loginButton->SetInteractable(false);
    // The game sends no e-mail sign-in, so the backend's answer is a failure, which gives the button back.
    CorbelManager::Instance()->RaiseAuthOnSignInFailure(this, {.msgLabel = std::string(kLoginFailed)});
}

// The callback runs when the sign-in is canceled or fails and makes the button usable again.
void LoginView::OnLoginWithMoxley() {
    ShowMessage({});
    ::SignInWithMoxley(*errorMessageTxt, {this, [this] { loginWithMoxleyButton->SetInteractable(true); }});
}

void LoginView::OnRecoverPassword() {
    if (const std::string_view error = EmailError(emailField->Value()); !error.empty()) ShowMessage(error);
}

void LoginView::OnLoginSuccess() {
    Log::Error("Sign In");
    loginButton->SetInteractable(true);
}

void LoginView::OnSignInCanceled() {
    ShowMessage(kLoginCanceled);
    if (loginAsGuestButton) loginAsGuestButton->SetInteractable(true);
    loginButton->SetInteractable(true);
}

// Also where OnLogin ends up, through the failure it raises itself.
void LoginView::OnSignInFailed() {
    ShowMessage(kLoginFailed);
    if (loginAsGuestButton) loginAsGuestButton->SetInteractable(true);
    loginButton->SetInteractable(true);
}

void LoginView::OnMailSent() {
    passMsg->SetActive(true);
    // With its handlers gone the button does nothing when tapped, so the request cannot be
    // repeated at once. Entering a non-empty address arms it again.
    recoverPassButton->onClick.Clear();
    recoverPassTxt->SetKey(std::string(kRecoveryPass));
    ShowMessage({});
}

// Leaves the message on screen as it is and only frees the form.
void LoginView::OnFailedMessage() {
    loginButton->SetInteractable(true);
}

void RegisterView::Describe(Schema<RegisterView>& s) {
    s.Field("errorMessage", &RegisterView::errorMessage).Required();
    s.Field("displayNameField", &RegisterView::displayNameField).Required();
    s.Field("emailField", &RegisterView::emailField).Required();
    s.Field("passwordField", &RegisterView::passwordField).Required();
    s.Field("rrssButtons", &RegisterView::rrssButtons).Required();
    s.Field("createAccountButton", &RegisterView::createAccountButton).Required();
    s.Field("backToLoginButton", &RegisterView::backToLoginButton).Required();
    s.Field("authViewController", &RegisterView::authViewController).Required();
    // There is no field for the games-account button, so the scene reaches the method by this
    // action name.
    s.Action("SignInWithMoxley", &RegisterView::SignInWithMoxley);
}

// No handler for success is needed here: AuthViewController listens for it and switches to the
// cloud copy.
void RegisterView::OnCreate() {
    ListenWhileShown(createAccountButton->onClick, &RegisterView::OnCreateAccount);
    ListenWhileShown(backToLoginButton->onClick, &RegisterView::OnBackToLogin);
    CorbelManager& backend = *CorbelManager::Instance();
    ListenWhileShown(backend.AuthOnCreateFailure, &RegisterView::OnCreateFailed);
    ListenWhileShown(backend.AuthOnCreateCancel, &RegisterView::OnCreateCanceled);
    ListenWhileShown(backend.OnFailedMSG, &RegisterView::OnFailedMessage);
}

void RegisterView::OnShown() {
    ShowMessage({});
    // The counterpart of LoginView::OnHidden: a button left disabled by an answer that came while
    // the view was closed is freed on the next opening.
    createAccountButton->SetInteractable(true);
    emailField->SetValueWithoutNotify({});
    passwordField->SetValueWithoutNotify({});
    isInFocus = true;
    StartRoutine(WaitForFocus());
}

// Runs once for each opening. Unlike in LoginView, a loss of focus starts no new check; it only
// sets the flag that this wait reads.
Routine RegisterView::WaitForFocus() {
    co_await Until{[this] { return isInFocus; }};
    ShowWhetherOnline(*errorMessage, *rrssButtons);
}

void RegisterView::ShowMessage(std::string_view key) {
    ShowAuthMessage(*errorMessage, key);
}

void RegisterView::OnCreateAccount() {
    ShowMessage({});
    const std::string_view error =
        FirstFormError(displayNameField->Value(), emailField->Value(), passwordField->Value(), true);
    if (!error.empty()) return ShowMessage(error);
    // Disabled before the raise for the same reason as in LoginView::OnLogin: OnCreateFailed has
    // to have the last word on the button.
    createAccountButton->SetInteractable(false);
    // The game creates no e-mail accounts, so the backend's answer is a failure, which gives the button back.
    CorbelManager::Instance()->AuthOnCreateFailure.Raise(this, {.msgLabel = std::string(kCreateFailure)});
}

// Passes an empty callback, since no button is disabled while this sign-in runs.
void RegisterView::SignInWithMoxley() {
    ShowMessage({});
    ::SignInWithMoxley(*errorMessage, {});
}

void RegisterView::OnBackToLogin() {
    authViewController->SwitchToSignInScreen();
}

void RegisterView::OnCreateFailed() {
    ShowMessage(kCreateFailure);
    createAccountButton->SetInteractable(true);
}

void RegisterView::OnCreateCanceled() {
    ShowMessage(kCreateCancel);
    createAccountButton->SetInteractable(true);
}

void RegisterView::OnFailedMessage() {
    createAccountButton->SetInteractable(true);
}
