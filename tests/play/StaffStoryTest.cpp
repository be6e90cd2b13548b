#include "engine/text/localization/Localization.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "play/StoryPlay.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/waves/SessionManager.h"

namespace {

struct Employee {
    int restaurant;
    int activity;
    std::string_view name;
    std::string_view kind;

    // Activity 1102 of kind Waitress gives "1102_Employee_Waitress_Flowchart".
    std::string Flowchart() const { return fmt::format("{}_Employee_{}_Flowchart", activity, kind); }
    std::string Friendship() const { return fmt::format("Staff:R{}_{}_FriendshipLevel", restaurant, kind); }
    /// The opening line of the introduction (0) or of a story (1 to 3).
    std::string FirstLine(int told) const {
        // For Pippa in restaurant 1, told 0 looks up "Pippa_R1_Intro1" and told 2 looks up
        // "Pippa_R1_Story2_1".
        const std::string block = told == 0 ? "Intro" : fmt::format("Story{}_", told);
        return Localized(fmt::format("{}_R{}_{}1", name, restaurant, block));
    }
    std::string ChatLine(int variant) const {
        return Localized(fmt::format("{}_R{}_Chat{}", name, restaurant, variant));
    }
    /// A stand-in that takes the tap, as the employee itself will. It comes only when called for, to a spot of its own.
    int Stand() const { return restaurant * 1000 + 290 + activity % 10; }
};

// The last digits of the activities differ within a restaurant, which keeps the derived ids apart:
// 1102 gives 1292 and 2102 gives 2292. The outfit test relies on the first row being the waitress
// of restaurant 1.
constexpr Employee kStaff[] = {
    {1, 1102, "Pippa", "Waitress"},   {1, 1103, "Barnaby", "Manager"},  {1, 1104, "Zozizi", "Taster"},
    {1, 1105, "Rusty", "Handyman"},   {1, 1106, "Wasabi", "Assistant"}, {2, 2102, "Pippa", "Waitress"},
    {2, 2103, "Barnaby", "Manager"},  {2, 2104, "Zozizi", "Taster"},    {2, 2105, "Rusty", "Handyman"},
    {2, 2106, "Wasabi", "Assistant"},
};

class StaffStoryPlay : public StoryPlay {
protected:
    StaffStoryPlay() {
        for (int restaurant : {1, 2}) {
            std::string stands = "[";
            for (const Employee& employee : kStaff) {
                if (employee.restaurant != restaurant) continue;
                // A comma precedes each entry but the first, when the text is still only the
                // opening bracket. The last digit also sets the place: 2 stands at x = -3.5 and 6
                // at 2.9, with steps of 1.6 between neighbours.
                stands += fmt::format(R"({}{{ "extends": "Activities/Kinds/Talker", "id": {},
                    "with": {{ "who": "{}", "look": "Staff/{}", "flowchart": "{}", "at": [{}, -2] }},
                    "exclusions": {{ "timeInterval": [] }} }})",
                                      stands.size() > 1 ? "," : "", employee.Stand(), employee.name, employee.kind,
                                      employee.Flowchart(), employee.activity % 10 * 1.6f - 6.7f);
            }
            AddAsset(fmt::format("tables/Activities/Scene{}/StaffStands.json", restaurant), stands + "]");
        }
    }

    /// Brings the stand in, with nobody else in the room to get in the way of a tap.
    void MeetAlone(const Employee& employee) {
        Meet(employee.Stand());
        KNGameManager::SessionManager()->CancelWaves();
        KNGameManager::CustomerManager()->ResetSittingCustomers();
    }

    /// What the employee does when a story waits for the player, and when none does.
    static void OfferStory(const Employee& employee, bool waiting) {
        // The flag goes straight onto the active flowchart, so the tests call this after the stand
        // has been met and before they talk to it.
        NarrativeAssets::GetActiveFlowchart(employee.Flowchart())->SetBooleanVariable("hasStoryAvailable", waiting);
    }

    /// The newcomer is celebrated once its introduction is over.
    void WelcomeToTheStaff(const Employee& employee) {
        game.Until([&] { return game.Sees("Overlays/Unlock/Overlay/Panel/Ok"); }, 2s);
        EXPECT_TRUE(game.SeesText(Localized(fmt::format("Speaker_{}", employee.name))));
        game.Tap("Overlays/Unlock/Overlay/Panel/Ok");
        game.Until([&] { return !game.Sees("Overlays/Unlock/Overlay/Panel/Ok"); }, 2s);
    }

    // Any of the three chat lines will do, as the test does not control which one comes.
    bool SeesAChatLine(const Employee& employee) {
        return game.SeesText(employee.ChatLine(1)) || game.SeesText(employee.ChatLine(2)) ||
               game.SeesText(employee.ChatLine(3));
    }
};

TEST_F(StaffStoryPlay, EachEmployeeTellsTheIntroductionAndStoriesByFriendshipAndOtherwiseChats) {
    LaunchIntoGame();
    for (const Employee& employee : kStaff) {
        SCOPED_TRACE(employee.Flowchart());
        MeetAlone(employee);
        // The number serves both as the friendship level and as the text expected at it: level 0
        // brings the introduction, levels 1 to 3 the story of that number.
        for (int told = 0; told <= 3; ++told) {
            SCOPED_TRACE(told);
            game.SetVar(employee.Friendship(), std::to_string(told));
            OfferStory(employee, true);
            TalkTo(employee.Flowchart());
            ReadUntil(employee.FirstLine(told));
            EXPECT_TRUE(game.Sees(fmt::format("{}Actor(Clone)", employee.name)));
            ReadToTheEnd();
            // Only the introduction brings this overlay, and it has to be closed before the next
            // tap on the employee.
            if (told == 0) WelcomeToTheStaff(employee);
        }
        OfferStory(employee, false);
        TalkTo(employee.Flowchart());
        ReadUntil([&] { return SeesAChatLine(employee); });
        ReadToTheEnd();
    }
}

TEST_F(StaffStoryPlay, OnStageAnEmployeeWearsTheOutfitItWearsInTheRoom) {
    LaunchIntoGame();
    // The outfit is saved before the stand comes in, so that the talk starts with it chosen.
    game.SetVar("EmployeesGameplay:R1_Waitress",
                R"({"name":"R1_Waitress","type":"Waitress","skinSelected":7,"purchasedItems":[6,7]})");
    const Employee& pippa = kStaff[0];
    MeetAlone(pippa);
    TalkTo(pippa.Flowchart());
    game.Until([&] { return AnyoneOnStage(); }, 1s);
    const std::vector<SeenObject> seen = game.Look();
    // The path must run through the actor, so a body belonging to a figure in the room is not
    // taken for the one on stage.
    const auto body = std::ranges::find_if(seen, [](const SeenObject& object) {
        return object.path.find("PippaActor(Clone)/") != std::string::npos && object.path.ends_with("/Cloth_body");
    });
    // Asserted rather than expected, because the next line reads through the iterator.
    ASSERT_NE(body, seen.end());
    EXPECT_EQ(body->sprite, "characters/bodies/kimono");
    ReadToTheEnd();
}

}  // namespace
