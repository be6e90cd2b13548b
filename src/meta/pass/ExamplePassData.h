#pragma once

#include "meta/pass/PassData.h"

/// Coins or cash. Claiming it is only logged.
class ExamplePassReward : public PassReward {
public:
    static void Describe(Schema<ExamplePassReward>& s);

    void Claim() const override;

    int SoftCurrency = 0;
    int HardCurrency = 0;
};

/// The model for a pass: one reward for each level.
class ExamplePassData : public PassData {
public:
    static void Describe(Schema<ExamplePassData>& s);

    void CheckContent(ContentCheck& check) override;
    bool TryClaimBaseReward(int index) override;

    std::vector<ExamplePassReward> BaseRewards;
};
