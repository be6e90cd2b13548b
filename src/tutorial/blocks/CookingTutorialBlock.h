#pragma once

#include "core/tutorial/TutorialBlockBase.h"
#include "engine/scene/Routine.h"

class Flowchart;

/// The first run's Cooking step: a row of hands over the kitchen leads through three dishes, with Gramps' hints in the
/// info toast. Each hand goes when the tap that it points at is reported, and the next follows after its delay; some
/// wait for Gramps' dialogue to show them. The last one ends the step.
class CookingTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<CookingTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
    /// Shows the current hand, its pointing hand first.
    void ShowTapHand();
    void HideTapHand();
    /// The kitchen calls this when the ingredient under the hand can take no more.
    void DisableSpriteHand();

    int Index() const { return index; }
    int HandCount() const { return static_cast<int>(hands.size()); }

private:
    Routine ShowNextHand();
    Routine ShowPopupInfo(std::string key, float delay);
    Routine ChangeTextInPopup(std::string key, float delay);
    void Execute(std::string_view block) const;
    /// Empty for an index past the end, which a late or extra call may bring.
    Ref<GameObject> Hand(int at) const;
    Ref<GameObject> SpriteHand(int at) const;

    Ref<GameObject> mainHud;
    std::vector<Ref<GameObject>> hands;
    int index = 0;
    /// Seconds before each hand.
    std::vector<float> delays{0, 0.25f, 0.25f, 0, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
    Ref<Flowchart> flowchart;
};
