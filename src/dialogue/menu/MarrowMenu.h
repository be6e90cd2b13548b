#pragma once

#include "engine/flowchart/commands/MenuCommand.h"

class Image;
class Sprite;

/// Adds one option to the menu, from one of the dialog's option templates.
class MarrowMenu : public MenuCommand {
public:
    static void Describe(Schema<MarrowMenu>& s);

    void OnEnter() override;
    std::string GetSummary() const override;

protected:
    /// Chooses and shows the dialog. Empty when there is none.
    Ref<MenuDialog> OpenDialog(std::string_view title) const;
    std::string OptionLabel() const;
    bool IsHidden() const;

private:
    std::string menuTitle;
    std::string selectedDialog;
    int menuButton = 0;
};

/// Each is the index of its option template.
enum class ButtonType { Normal, Ad, WithIcon, Premium, PremiumHalloween, PremiumChristmas = 6 };

/// An option with a style. Choosing it keeps the back key off until the dialogue has ended.
class KNMarrowMenu final : public MarrowMenu {
public:
    static void Describe(Schema<KNMarrowMenu>& s);

    void OnEnter() override;

private:
    void SetTemplateIcon(const MenuDialog& dialog) const;

    std::string menuName;
    ButtonType buttonType = ButtonType::Normal;
    Ref<Sprite> buttonIcon;
};

/// Marks the picture on the option template of the style `WithIcon`.
class KNMarrowMenuButton final : public Component {
public:
    static void Describe(Schema<KNMarrowMenuButton>& s);

    Ref<Image> Icon() const { return icon; }

private:
    Ref<Image> icon;
};
