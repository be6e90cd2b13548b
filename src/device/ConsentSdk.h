#pragma once

#include "engine/scene/Routine.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Asks an adult player how adverts may use their data, and remembers the answer: `Service<ConsentSdk>()`.
class ConsentSdk {
public:
    virtual ~ConsentSdk() = default;

    virtual void SetDebugMode(bool on) = 0;
    /// Finds out whether consent is needed and, if so, shows the form. It ends when that is over, however it went.
    virtual Routine RunConsentFlow() = 0;
    /// Lets the player change their answer.
    virtual void ShowPrivacyOptionsForm() = 0;
    /// `Obtained` means that the player has answered, either way.
    virtual ConsentStatus Status() const = 0;
};
