#pragma once

#include "dialogue/menu/CatalogueId.h"
#include "engine/flowchart/commands/Condition.h"

/// Buys one product or service, and runs the commands that it encloses only if the purchase went through.
class TryBuy final : public ConditionCommand {
public:
    static void Describe(Schema<TryBuy>& s);

    bool EvaluateCondition() override;
    bool HasNeededProperties() const override { return Store && itemIds.IsSet(); }
    void CheckContent(ContentCheck& check) override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override;

private:
    CatalogueId itemIds;
    Ref<NStoreObject> Store;
    bool product = true;
};
