#pragma once

#include <span>

#include "economy/modifiers/NTimeModifier.h"
#include "economy/modifiers/NVarModifier.h"

/// Money: one amount for each currency of the object concerned.
using Amounts = std::vector<double>;

/// Cuts off the fraction, and keeps within the range of `int`.
int TruncateAmount(double amount);

/// Changes a price, or takes its object off sale, while its two conditions hold.
struct NEconomyModifier {
    static void Describe(Schema<NEconomyModifier>& s);

    bool Evaluate(DateTime date) const { return timeLapse.Evaluate(date) && variable.Evaluate(); }
    /// Sets `price` whether or not the modifier is active.
    bool Evaluate(DateTime date, const Amounts& costs, Amounts& price) const;
    /// Truncated toward zero, and with no lower bound.
    Amounts GetPrices(const Amounts& costs) const;
    /// Not truncated.
    double Apply(double cost) const;

    std::string name;
    bool available = true;
    bool costAdditive = false;
    float costPriceMultiplier = 1;
    float costAdditiveAmount = 0;
    /// Stored only: no modifier changes what a sale pays.
    bool sellAdditive = false;
    float sellpriceMultiplier = 1;
    float sellAdditiveAmount = 0;
    NTimeModifier timeLapse;
    NVarModifier variable;
};

/// The position of the last modifier that is active at `date`, or -1.
int LastActivePosition(std::span<const NEconomyModifier> modifiers, DateTime date);
/// That modifier, or null.
const NEconomyModifier* LastActive(std::span<const NEconomyModifier> modifiers, DateTime date);
