#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

/// A line of a macro that cannot be played: a missing or unreadable token, or a point with no recording size.
struct ReplayLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the numbers of a macro's lines and takes recorded points to the present screen. Every reader throws
/// `ReplayLineError` rather than guess.
namespace ReplayUtils {

/// A decimal number written with a point or a comma before its fraction, as a recording under any locale writes it.
float ReadNumber(std::string_view token);
/// Token `index` as a number.
float ReadNumber(const std::vector<std::string>& tokens, std::size_t index);
/// Token `index` as a whole number.
int ReadWholeNumber(const std::vector<std::string>& tokens, std::size_t index);

/// A point recorded on a screen of `widthSaved` x `heightSaved`, on the screen as it is now.
Vec2 ConvertToAbsolute(float x, float y, int widthSaved, int heightSaved);
/// Tokens 1 and 2.
Vec2 GetFirstVector2FromFile(const std::vector<std::string>& tokens, int widthSaved, int heightSaved);
/// Tokens 3 and 4.
Vec2 GetSecondVector2FromFile(const std::vector<std::string>& tokens, int widthSaved, int heightSaved);
/// Tokens 1 to 8: where each of two fingers starts and ends.
std::array<Vec2, 4> GetVector2Pinch(const std::vector<std::string>& tokens, int widthSaved, int heightSaved);
/// Token 1, in seconds; never negative.
float GetFloatTime(const std::vector<std::string>& tokens);

}  // namespace ReplayUtils
