#pragma once

#include "engine/scene/Component.h"

/// Lets a button push a `ModalWithClosePopup` by name. Both of the popup's buttons pop it.
class CallAnyPopup : public Component {
public:
    static void Describe(Schema<CallAnyPopup>& s);

    void ShowPopup(std::string_view popupName);
};

/// The same for the popup "BasicPopup".
class CallBasicPopup : public Component {
public:
    static void Describe(Schema<CallBasicPopup>& s);

    void ShowBasicPopup();
};
