#include "device/StandIns.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StandIns, AnswerLaterAndAsTold) {
    StandIns standIns;
    std::vector<Outcome> answers;
    const auto record = [&](Outcome outcome) { answers.push_back(outcome); };
    // The setting for "Ads" covers Ads.Load, while the longer name "Ads.Show" overrides it;
    // Cloud.Read, told nothing, succeeds.
    standIns.Tell("Ads", Outcome::Fail);
    standIns.Tell("Ads.Show", Outcome::Stall);

    standIns.Ask("Ads.Show", "first", record);
    standIns.Ask("Ads.Load", "", record);
    standIns.Ask("Cloud.Read", "", record);
    EXPECT_THAT(answers, IsEmpty());
    standIns.Update();
    standIns.Update();
    EXPECT_THAT(answers, ElementsAre(Outcome::Fail, Outcome::Succeed));

    standIns.Tell("Ads.Show", Outcome::Cancel);
    standIns.Update();
    EXPECT_THAT(answers, ElementsAre(Outcome::Fail, Outcome::Succeed, Outcome::Cancel));
    EXPECT_THAT(standIns.Calls("Ads.Show"), ElementsAre("first"));
}
