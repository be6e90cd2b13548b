#pragma once

#include <string>
#include <string_view>

class Flowchart;

/// Fills the markers of dialogue texts.
namespace SubstituteText {

/// "{$name}" takes a private variable of `flowchart`, else the saved variable whose GUID is in the name; "{%key}" takes
/// a text of the string tables. Markers in those values are filled in turn. One that cannot be filled becomes "[$name]"
/// or "[%key]", unless nothing at all was filled: then the input comes back as it is.
std::string SubstituteVariables(std::string_view input, const Flowchart& flowchart);

}  // namespace SubstituteText
