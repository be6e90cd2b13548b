#pragma once

#include <memory>
#include <string>
#include <string_view>

class GameObject;

namespace ExtensionMethods {

/// "HelloWorld" gives "Hello World".
std::string SplitByCapital(std::string_view value);
/// "level2Boss" gives "Level 2 Boss". The first two characters are never split.
std::string ToTitleCase(std::string_view value);
std::string ToCamelCase(std::string_view value);
/// The title case in small letters, with one more space before each digit.
std::string ToTitleLowerCase(std::string_view value);
/// "hello world" gives "HelloWorld".
std::string ToPascalCase(std::string_view value);

/// Both also set the local scale to 1.
void GlobalReset(GameObject& transform);
void LocalReset(GameObject& transform);

/// A shallow copy of a plain record; null for null. Scene objects are copied with `Instantiate`.
template <std::copy_constructible T>
std::unique_ptr<T> CloneObject(const T* obj) {
    return obj ? std::make_unique<T>(*obj) : nullptr;
}

}  // namespace ExtensionMethods
