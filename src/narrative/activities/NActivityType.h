/*
 * Defines the fixed kinds of activity as shared constants, each with a number and a name, and a
 * record by which a data class states its own type and kind.
 */
#pragma once

#include <typeinfo>

#include "core/collections/Enumeration.h"

/// The kinds of activity.
class NActivityType : public EnumerationOf<NActivityType> {
public:
    using EnumerationOf::EnumerationOf;

    static const NActivityType Basic;
    static const NActivityType Character;
    static const NActivityType Actor;
    static const NActivityType Background;
};

// Defined out here because the class is still incomplete inside its own body. The numbers are not
// consecutive: 2 is unused.
inline const NActivityType NActivityType::Basic{0, "Basic"};
inline const NActivityType NActivityType::Character{1, "Character"};
inline const NActivityType NActivityType::Actor{3, "Actor"};
inline const NActivityType NActivityType::Background{4, "Background"};

/// Pairs a class of activity data with its kind.
struct NRequiredActivityInfo {
    // A reference, since type_info cannot be copied; what typeid yields lives until the program
    // ends.
    const std::type_info& SystemType;
    NActivityType ActivityType;
};
