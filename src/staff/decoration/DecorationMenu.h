#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "staff/decoration/TradingManagerUI.h"

class Animator;
class Button;
class Image;

/// Decoration mode, on the HUD: `KNGameManager::MainHud()->Decoration()`. Its button plays the decoration transition,
/// and the mode switches when the transition has covered the screen. In the mode every piece shows its pointer and a
/// tap on one opens its store. Customers, overlays and buttons read `isDecorationModeOn`.
///
/// The flag lives only in memory: every launch starts outside the mode.
class DecorationMenu : public Component {
public:
    /// The button takes no second tap for this long.
    static constexpr double kButtonLockSeconds = 2.2;
    /// Category buttons pass one of these to `OnSelectDecorationClick`; any other number hides every pointer.
    enum class Category { Tables, WallDecorations, Doors, FloorDecorations, Floors, Walls, MainBar, KelpBelt, All };

    static void Describe(Schema<DecorationMenu>& s);
    /// Whether the game's HUD is in decoration mode; false in a scene without a menu.
    static bool IsModeOn();
    /// The HUD's menu, which stays in the world while its button is hidden. Empty in a scene without one.
    static Ref<DecorationMenu> Current();

    void OnCreate() override;
    void OnShown() override;
    void CheckContent(ContentCheck& check) override;

    /// The HUD button, which then takes no tap for `kButtonLockSeconds`; also the back key's, once for each press,
    /// while the mode is on. A refused tap changes nothing.
    void OnClickDecorationButton();
    void ResetButton();
    /// Switches the mode, once the transition has covered the screen.
    void ChangeToEditorView();
    void OnSelectDecorationClick(int selection);
    /// Every piece resets its visibility and hides its pointer.
    void HideAllDecorationsAndPointers();
    /// The button's alert. One asked for during the mode waits for a later change.
    void RunAnimation(bool value);
    void AddToTotalDecorationsChanged() { ++totalDecorationsChanged; }
    void SendDecoAnalytic() const;
    // Layouts may bind it, but the menu has no selection icon to move.
    void SetSelectionIcon(int /*position*/) {}

    Ref<Button> DecorationButton() const { return decorationButton; }
    int TotalDecorationsChanged() const { return totalDecorationsChanged; }

    bool isDecorationModeOn = false;

private:
    /// The first run, past its decoration lesson and before its last block, keeps the room as it is.
    static bool TutorialRefuses();
    static bool MayShowOfferwall();

    void Enter();
    void Leave();

    Ref<GameObject> decorationTutorialButton;
    Ref<GameObject> decorationSelector;
    Ref<Image> selection;
    Ref<Animator> animator;
    Ref<Button> decorationButton;
    /// Hidden once the first run is over.
    std::vector<Ref<GameObject>> buttons;
    bool alertStatus = false;
    DateTime startTime;
    int totalDecorationsChanged = 0;
    RoutineHandle buttonLock;
};
