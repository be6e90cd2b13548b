#pragma once

#include <string_view>

class Registry;

namespace AppDomainExtensions {

/// The program is linked into one code module.
inline constexpr std::string_view kGameModule = "Kelpnook";

/// The types of the module with exactly that name, to be found with `FindType`; null when there is no such module.
const Registry* GetAssemblyByName(std::string_view name);

}  // namespace AppDomainExtensions
