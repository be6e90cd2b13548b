#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Button;
class LocalizedText;
class TextField;

/// Shows the text of a message key on a label of the account screen; an empty key empties the label.
void ShowAuthMessage(LocalizedText& label, std::string_view key);

/// The first failing field of an e-mail form, as the key of its message; empty when every field is valid. Checks run
/// in the order of the arguments, so an empty name wins over the rest.
std::string_view FirstFormError(std::string_view name, std::string_view email, std::string_view password,
                                bool nameAsked);

/// Switches the account screen between signing in, making an account and the cloud copy. While the screen is open, a
/// sign-in that succeeds takes the player to the cloud copy.
class AuthViewController : public Component {
public:
    static void Describe(Schema<AuthViewController>& s);

    void OnCreate() override;
    void OnShown() override;

    /// The cloud copy for a player who signed in on this device before, and who is no minor; else account creation.
    void CheckLogged();
    void SwitchToCloudDataView();
    void SwitchToSignInScreen();
    void SwitchToSignUpScreen();

private:
    Ref<GameObject> signInView;
    Ref<GameObject> registerView;
    Ref<GameObject> cloudDataView;
    /// A button elsewhere that opens the screen again. The screen also checks whenever it opens.
    Ref<Button> showLoginUIButton;
};

/// The sign-in view: the games account, and an e-mail form whose fields are checked.
class LoginView : public Component {
public:
    static void Describe(Schema<LoginView>& s);

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void OnAppFocus(bool focus) override;

private:
    void OnEndEmailInsert(const std::string& email);
    void OnLogin();
    void OnLoginWithMoxley();
    // Choosing Pippin changes nothing: the backend stays as it is.
    void OnLoginWithPippin() {}
    void OnRecoverPassword();
    void OnLoginSuccess();
    void OnSignInCanceled();
    void OnSignInFailed();
    void OnMailSent();
    void OnFailedMessage();
    void ShowMessage(std::string_view key);
    Routine WaitForFocus();

    Ref<LocalizedText> errorMessageTxt;
    Ref<LocalizedText> recoverPassTxt;
    Ref<TextField> emailField;
    Ref<TextField> passwordField;
    Ref<Button> loginButton;
    Ref<Button> loginAsGuestButton;
    Ref<Button> loginWithMoxleyButton;
    Ref<Button> loginWithPippinButton;
    Ref<Button> recoverPassButton;
    Ref<GameObject> rrssButtons;
    Ref<GameObject> passMsg;
    bool isInFocus = true;
};

/// The account-creation view: a name, an e-mail and a password, checked in that order.
class RegisterView : public Component {
public:
    static void Describe(Schema<RegisterView>& s);

    void OnCreate() override;
    void OnShown() override;
    void OnAppFocus(bool focus) override { isInFocus = focus; }

    /// For the games-account button among its social buttons.
    void SignInWithMoxley();

private:
    void OnCreateAccount();
    void OnBackToLogin();
    void OnCreateFailed();
    void OnCreateCanceled();
    void OnFailedMessage();
    void ShowMessage(std::string_view key);
    Routine WaitForFocus();

    Ref<LocalizedText> errorMessage;
    Ref<TextField> displayNameField;
    Ref<TextField> emailField;
    Ref<TextField> passwordField;
    Ref<GameObject> rrssButtons;
    Ref<Button> createAccountButton;
    Ref<Button> backToLoginButton;
    Ref<AuthViewController> authViewController;
    bool isInFocus = true;
};
