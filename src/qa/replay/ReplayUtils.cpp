/*
 * Turns the text tokens of a replay line into numbers, times and screen points. The readers go
 * through `TokenAt`, which checks the index, and then through a parser; points go on to
 * `ConvertToAbsolute`, which scales them from the recording's screen to the present one. A bad
 * token, a negative wait or an unset recording size leaves as a `ReplayLineError`, so a caller
 * gets either a usable value or an exception.
 */
#include "qa/replay/ReplayUtils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"
#include "engine/object/AppState.h"
#include "engine/render/Screen.h"

namespace ReplayUtils {

namespace {

// The reference points into `tokens`, so it lasts only as long as that vector is left unchanged.
const std::string& TokenAt(const std::vector<std::string>& tokens, std::size_t index) {
    if (index >= tokens.size()) throw ReplayLineError(fmt::format("it has no token {}", index));
    return tokens[index];
}

Vec2 PointAt(const std::vector<std::string>& tokens, std::size_t first, int widthSaved, int heightSaved) {
    return ConvertToAbsolute(ReadNumber(tokens, first), ReadNumber(tokens, first + 1), widthSaved, heightSaved);
}

}  // namespace

float ReadNumber(std::string_view token) {
    // The comma becomes a point before parsing: "0,5" is read as "0.5" and gives 0.5.
    const std::string text = Strings::Replace(token, ",", ".");
    const std::optional<float> number = NumberText::ParseFloat(text);
    // An infinity or NaN would pass through the scaling into a pointer position or a wait, so it
    // is refused like plain text.
    if (!number || !std::isfinite(*number)) throw ReplayLineError(fmt::format("\"{}\" is no number", token));
    return *number;
}

float ReadNumber(const std::vector<std::string>& tokens, std::size_t index) {
    return ReadNumber(TokenAt(tokens, index));
}

int ReadWholeNumber(const std::vector<std::string>& tokens, std::size_t index) {
    const std::string& token = TokenAt(tokens, index);
    const std::optional<int> number = NumberText::ParseInt(token);
    if (!number) throw ReplayLineError(fmt::format("\"{}\" is no whole number", token));
    return *number;
}

Vec2 ConvertToAbsolute(float x, float y, int widthSaved, int heightSaved) {
    if (widthSaved <= 0 || heightSaved <= 0) {
        throw ReplayLineError("no Resolution line has said the size of the screen it was recorded on");
    }
    const Vec2 screen = Service<Screen>().Size();
    // Each axis scales by itself, so a different aspect ratio stretches the point: (540, 960)
    // recorded on 1080 x 1920 becomes (360, 640) on a 720 x 1280 screen.
    return {x / static_cast<float>(widthSaved) * screen.x, y / static_cast<float>(heightSaved) * screen.y};
}

Vec2 GetFirstVector2FromFile(const std::vector<std::string>& tokens, int widthSaved, int heightSaved) {
    return PointAt(tokens, 1, widthSaved, heightSaved);
}

Vec2 GetSecondVector2FromFile(const std::vector<std::string>& tokens, int widthSaved, int heightSaved) {
    return PointAt(tokens, 3, widthSaved, heightSaved);
}

std::array<Vec2, 4> GetVector2Pinch(const std::vector<std::string>& tokens, int widthSaved, int heightSaved) {
    // The last point reads tokens 7 and 8, so a pinch line needs at least nine tokens, counting
    // token 0.
    return {PointAt(tokens, 1, widthSaved, heightSaved), PointAt(tokens, 3, widthSaved, heightSaved),
            PointAt(tokens, 5, widthSaved, heightSaved), PointAt(tokens, 7, widthSaved, heightSaved)};
}

float GetFloatTime(const std::vector<std::string>& tokens) {
    const float seconds = ReadNumber(tokens, 1);
    // Zero is allowed; only a value below it is refused.
    if (seconds < 0) throw ReplayLineError("a wait cannot be negative");
    return seconds;
}

}  // namespace ReplayUtils
