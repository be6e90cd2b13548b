#include "play/RestaurantPlay.h"
#include "save/SaveManager.h"

namespace {

class OutfitStorePlay : public RestaurantPlay {
protected:
    static std::string ChefRecord() {
        return SaveManager::GetPersistentVariable<std::string>("EmployeesGameplay", "R1_Chef", "");
    }
};

TEST_F(OutfitStorePlay, TheSecondTapBuysAnOutfitWhichTheChefWearsAtOnce) {
    OpenEmpty();
    SaveManager::SetPersistentVariable("Currency", "Currency_0_coins", 5000);
    game.Tap("MainButton");
    game.Wait(1);
    game.Tap("Menu/Staff");
    game.Wait(1.5);
    game.Tap("Content/Employee0");
    game.Wait(0.5);
    game.Tap("Outfits/Template(Clone)[1]");
    game.Wait(0.5);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins", 0), 5000);
    game.Tap("Outfits/Template(Clone)[1]");
    game.Wait(1);
    EXPECT_EQ(ChefRecord(), R"({"name":"R1_Chef","type":"Chef","skinSelected":4,"purchasedItems":[3,4]})");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins", 0), 4550);
    EXPECT_EQ(game.See("Chef(Clone)/Pose/Torso/Cloth_body").sprite, "characters/bodies/happi_coat");
}

}  // namespace
