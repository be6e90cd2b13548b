#pragma once

#include <string_view>

class Registry;

/// The preference that holds the code of the language that the player chose; absent until there is a choice.
inline constexpr std::string_view kSelectedLanguagePreference = "SelectedLanguage";

void RegisterLocalization(Registry& registry);
