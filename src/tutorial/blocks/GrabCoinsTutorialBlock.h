#pragma once

#include "core/tutorial/TutorialBlockBase.h"

/// The first run's GrabCoins step: the first customers have paid, and the player watches the money come in while Gramps
/// talks. His dialogue shows the hand and ends the step; the first coin picked brings in all the others.
class GrabCoinsTutorialBlock : public TutorialBlockBase {
public:
    using CoinsTutorialHandler = Event<>;

    static void Describe(Schema<GrabCoinsTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
    void ShowTapHand();
    void HideTapHand();
    void RegisterPickedCoins();
    void SetPossibleAutocollect();

    int PickedCoins() const { return pickedCoins; }
    int PickedCoinsMax() const { return pickedCoinsMax; }
    bool CanAutocollect() const { return canAutocollect; }
    int Index() const { return index; }

    /// Raised when the money on the tables may collect itself.
    CoinsTutorialHandler OnAutocollectAvailable;

private:
    std::vector<Ref<GameObject>> hands;
    int index = 0;
    int pickedCoins = 0;
    int pickedCoinsMax = 2;
    bool canAutocollect = false;
};
