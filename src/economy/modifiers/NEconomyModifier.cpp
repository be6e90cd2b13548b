/*
 * Works out modified prices and picks which modifier of a list applies at a given time. Prices
 * pass through Apply and then TruncateAmount, currency by currency, while the choice goes to the
 * active modifier nearest the end of the list.
 */
#include "economy/modifiers/NEconomyModifier.h"

#include <algorithm>
#include <limits>

// The clamp comes before the cast, because casting a double beyond the range of int is undefined.
// 7.9 becomes 7, and -7.9 becomes -7.
int TruncateAmount(double amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

void NEconomyModifier::Describe(Schema<NEconomyModifier>& s) {
    s.Field("name", &NEconomyModifier::name);
    s.Field("available", &NEconomyModifier::available);
    s.Field("costAdditive", &NEconomyModifier::costAdditive);
    s.Field("costPriceMultiplier", &NEconomyModifier::costPriceMultiplier);
    s.Field("costAdditiveAmount", &NEconomyModifier::costAdditiveAmount);
    s.Field("sellAdditive", &NEconomyModifier::sellAdditive);
    s.Field("sellpriceMultiplier", &NEconomyModifier::sellpriceMultiplier);
    s.Field("sellAdditiveAmount", &NEconomyModifier::sellAdditiveAmount);
    s.Field("timeLapse", &NEconomyModifier::timeLapse);
    s.Field("variable", &NEconomyModifier::variable);
}

bool NEconomyModifier::Evaluate(DateTime date, const Amounts& costs, Amounts& price) const {
    price = GetPrices(costs);
    return Evaluate(date);
}

// Only one of the two rules is used. A cost of 100 with a multiplier of 0.5 gives 50; with
// costAdditive and an amount of -30 it gives 70, whatever the multiplier.
double NEconomyModifier::Apply(double cost) const {
    return costAdditive ? cost + costAdditiveAmount : cost * costPriceMultiplier;
}

Amounts NEconomyModifier::GetPrices(const Amounts& costs) const {
    Amounts prices;
    for (const double cost : costs) prices.push_back(TruncateAmount(Apply(cost)));
    return prices;
}

// Searching from the end lets later modifiers override earlier ones. An empty list gives -1.
int LastActivePosition(std::span<const NEconomyModifier> modifiers, DateTime date) {
    int position = static_cast<int>(modifiers.size()) - 1;
    while (position >= 0 && !modifiers[position].Evaluate(date)) --position;
    return position;
}

// Points into the caller's list, so it lasts no longer than that list's elements.
const NEconomyModifier* LastActive(std::span<const NEconomyModifier> modifiers, DateTime date) {
    const int position = LastActivePosition(modifiers, date);
    return position < 0 ? nullptr : &modifiers[position];
}
