/*
 * Reads tagged UTF-8 text into code points with a style for each. `Parser` goes through the text
 * once: where a tag can be read it applies it, and otherwise it appends the next code point. Tags
 * change the stacks of colours and scales and the current style, and `Append` copies what is in
 * force at that moment. A `Parser` serves for one text, as `Read` moves its result out.
 */
#include "engine/text/RichText.h"

#include "engine/base/Strings.h"

#include <array>
#include <charconv>

namespace {

constexpr float kSmallestScale = 0.05f;
constexpr float kLargestScale = 20;

/// Colours that tags may name, beside those of the palette.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kTagColors{{{"red", "#ff0000"},
                                                                                   {"green", "#00ff00"},
                                                                                   {"blue", "#0000ff"},
                                                                                   {"yellow", "#ffff00"},
                                                                                   {"orange", "#ff8000"},
                                                                                   {"purple", "#a020f0"},
                                                                                   {"cyan", "#00ffff"},
                                                                                   {"magenta", "#ff00ff"}}};

std::optional<Color> ParseColor(std::string_view text) {
    // A name in the table comes before whatever `Color::Parse` would make of it.
    for (const auto& [name, hex] : kTagColors) {
        if (name == text) return Color::Parse(hex);
    }
    return Color::Parse(text);
}

/// Reads "30", "+4", "-4" or "120%".
std::optional<float> ParseScale(std::string_view text, float fontSize) {
    const bool isStep = text.starts_with('+') || text.starts_with('-');
    // `from_chars` reads a minus sign but refuses a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return std::nullopt;
    // With a font size of 20, "30" gives 1.5, "+4" gives 1.2, "-4" gives 0.8 and "120%" gives 1.2.
    const float scale = text.ends_with('%') ? number / 100 : number / fontSize + (isStep ? 1 : 0);
    // `from_chars` also reads "inf" and "nan", and a font size of zero would divide to one of
    // them.
    if (!std::isfinite(scale)) return std::nullopt;
    return std::clamp(scale, kSmallestScale, kLargestScale);
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize(fontSize) {}

    RichText Read(std::string_view text, bool readsTags) {
        while (!text.empty()) {
            // Stops at either bracket, so that a stray one does not swallow a later tag: in "a < b
            // <i>" the search from the first "<" meets the second, and the first stays text.
            const std::size_t close = readsTags && text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (close != text.npos && text[close] == '>' && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // Of a tag that cannot be applied, only the bracket is appended here; the rest
                // follows in later rounds.
                Append(Strings::TakeCodePoint(text));
            }
        }
        return std::move(result);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const std::size_t equals = tag.find('=');
        if (equals == tag.npos) return OpenPlain(tag);
        return Open(tag.substr(0, equals), Strings::Trim(tag.substr(equals + 1), "\"' "));
    }

    bool OpenPlain(std::string_view name) {
        if (name != "br") return Switch(name, true);
        Append(U'\n');
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") return Push(colors, ParseColor(value));
        if (name == "size") return Push(scales, ParseScale(value, fontSize));
        if (name == "link") {
            style.link = static_cast<int>(result.links.size());
            result.links.push_back({std::string(value), "", static_cast<int>(result.characters.size())});
            return true;
        }
        if (name != "sprite" && name != "sprite name") return false;
        Append(RichText::kSpriteCharacter);
        // The sprite is set on the appended character alone. In `style` it would carry over to the
        // characters after it.
        result.styles.back().sprite = static_cast<int>(result.sprites.size());
        result.sprites.emplace_back(value);
        return true;
    }

    bool Close(std::string_view name) {
        if (name == "color") return Pop(colors);
        if (name == "size") return Pop(scales);
        if (name != "link") return Switch(name, false);
        style.link.reset();
        return true;
    }

    // These styles are flags, not stacks: one closing tag ends bold, however many opened it. False
    // tells the caller that the name is unknown.
    bool Switch(std::string_view name, bool on) {
        if (name == "b") style.bold = on;
        if (name == "i") style.italic = on;
        if (name == "u") style.underline = on;
        return name == "b" || name == "i" || name == "u";
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open still counts as read, so it vanishes from the text.
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    void Append(char32_t code) {
        style.color = colors.empty() ? std::nullopt : std::optional(colors.back());
        // The innermost size replaces the outer ones and is not multiplied by them: 200% inside
        // 50% gives 2, not 1.
        style.scale = scales.empty() ? 1 : scales.back();
        result.characters += code;
        result.styles.push_back(style);
        if (!style.link) return;
        // The link in force is the last one opened, so it is at the back. A link opened inside
        // another takes over, and closing it leaves neither in force.
        Strings::AppendUtf8(result.links.back().text, code);
        ++result.links.back().characterCount;
    }

    float fontSize;
    RichText result;
    CharacterStyle style;
    std::vector<Color> colors;
    std::vector<float> scales;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float fontSize) {
    return Parser(fontSize).Read(text, true);
}

RichText RichText::Plain(std::string_view text) {
    // The font size matters only to size tags, and none are read here.
    return Parser(1).Read(text, false);
}
