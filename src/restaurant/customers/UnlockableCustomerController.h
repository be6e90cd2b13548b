#pragma once

#include "restaurant/customers/CustomerController.h"
#include "save/PersistentVariable.h"

/// A customer whom the stars unlock. Until the player has met it, it joins no pool: the rating queues it, and the
/// first wave that brings it introduces it.
class UnlockableCustomerController : public CustomerController {
public:
    static void Describe(Schema<UnlockableCustomerController>& s);

    static constexpr int kMet = 2;

    void OnCreate() override;
    void OnObjectSpawned() override;
    /// Its variable must be the count of its own row in a store of customers, so that the album sees whom it has met.
    void CheckContent(ContentCheck& check) override;

    /// 0 locked, 1 unlocked and waiting to come in, 2 met.
    int CustomerVariable() const { return customerVariable.Value(); }
    void SetCustomerVariable(int state) const { customerVariable.SetValue(state); }
    const PersistentVariable<int>& CustomerVariableGuid() const { return customerVariable; }

protected:
    void AddThisToPoolTemplates() override;
    void SetEntryBehaviour() override;
    void SetTakingSeatBehaviour() override;
    /// The first meeting: the overlay, the HUD's customers alert, and the customer counted as met.
    void SetNewCustomer();

    PersistentVariable<int> customerVariable;
    std::string nameKey;
    bool isNewCustomer = false;
};
