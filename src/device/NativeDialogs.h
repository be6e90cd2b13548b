#pragma once

#include <optional>
#include <string>

#include "engine/object/Callback.h"

struct NativeDialog {
    struct Choice {
        std::string label;
        Callback<> onChosen;
    };

    /// May be empty.
    std::string title;
    std::string message;
    Choice accept;
    std::optional<Choice> decline;
};

enum class ToastLength { Short, Long };

/// The system's own dialogs and toasts, which stand over everything in the game: `Service<NativeDialogs>()`.
/// Both calls return at once. Each kind shows one at a time, in the order of asking.
///
///     Service<NativeDialogs>().Show({"Reset", "Start again?", {"Yes", {this, &Cheats::Reset}}, {{"No"}}});
class NativeDialogs {
public:
    virtual ~NativeDialogs() = default;
    virtual void Show(NativeDialog dialog) = 0;
    virtual void ShowToast(std::string text, ToastLength length = ToastLength::Short) = 0;
};
