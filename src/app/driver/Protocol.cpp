/*
 * Turns one line of text into a call on `Driver` and a JSON answer. The first word picks an entry
 * of `kCommands`, and the rest goes unsplit to that entry's function, which checks it, calls the
 * driver and returns the members to report. Failures travel as exceptions up to
 * `RunDriverCommand`, which makes each a refusal with `ok` false and a reason.
 */
#include "app/driver/Protocol.h"

#include <fstream>
#include <map>
#include <sstream>

#include "app/driver/Driver.h"
#include "engine/base/NumberText.h"
#include "engine/base/Strings.h"

namespace {

/// The rest of a command's line. A command that finds it unfit throws `BadArguments`.
using Arguments = std::string_view;
// Not a `std::exception`, so it needs its own handler, which answers with the command's usage in
// place of a message.
struct BadArguments {};

// `usage` completes the sentence "expected ...". `run` returns its members without `ok`, which
// `RunDriverCommand` adds.
struct Command {
    std::string_view usage;
    Json::Members (*run)(Driver&, Arguments);
};

void Require(bool fit) {
    if (!fit) throw BadArguments{};
}

/// Splits off the first word, which double quotes let hold blanks.
std::pair<std::string_view, Arguments> FirstWord(std::string_view text) {
    // `"My Set:Gold" 5` gives `My Set:Gold` and `5`. Without a closing quote the word runs to the
    // end and the rest is empty.
    const bool quoted = text.starts_with('"');
    if (quoted) text.remove_prefix(1);
    const std::size_t end = std::min(text.find_first_of(quoted ? "\"" : " \t"), text.size());
    // Skips the quote or blank that ended the word. When the word reaches the end there is none,
    // and the `min` keeps `substr` from throwing.
    return {text.substr(0, end), Strings::TrimStart(text.substr(std::min(end + 1, text.size())))};
}

/// Empty unless every word is a number.
std::vector<double> Numbers(Arguments arguments) {
    constexpr double kLargest = 1e12;
    std::vector<double> numbers;
    for (const std::string& word : Strings::Split(arguments, ' ', Strings::Empty::Drop)) {
        const std::optional<double> number = NumberText::ParseDouble(word);
        // One unfit word empties the whole result, so "12 Door" is not taken for a number. The
        // negated comparison turns away NaN as well, and the bound keeps later sums in range: 1e12
        // s at 60 frames a second still fits 64 bits.
        if (!number || !(std::abs(*number) < kLargest)) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// Words that are not numbers give an empty list and so fail the count, which lets callers index
// the result without a test of their own.
std::vector<double> Numbers(Arguments arguments, std::size_t count) {
    const std::vector<double> numbers = Numbers(arguments);
    Require(numbers.size() == count);
    return numbers;
}

// Keeps one decimal: 12.34 becomes 123.4, then 123, then 12.3.
Json Pixels(float value) {
    return std::round(value * 10.0) / 10;
}

Json ToJson(const std::vector<std::string>& texts) {
    return Json::Array(texts.begin(), texts.end());
}

Json ToJson(const SeenObject& seen) {
    const auto& [min, size] = seen.rect;
    Json json = Json::Object({{"path", seen.path},
                              {"components", ToJson(seen.components)},
                              {"rect", Json::Array{Pixels(min.x), Pixels(min.y), Pixels(size.x), Pixels(size.y)}},
                              {"tappable", seen.tappable}});
    // An object without a text or a sprite lacks the member altogether, rather than having a null
    // one.
    if (seen.text) json.Set("text", *seen.text);
    if (seen.sprite) json.Set("sprite", *seen.sprite);
    return json;
}

// Wraps a `Driver` method that takes nothing in the signature `Command::run` needs. Taking the
// method as a template parameter leaves a plain function pointer for the table.
template <void (Driver::*action)()>
Json::Members Plain(Driver& driver, Arguments arguments) {
    Require(arguments.empty());
    (driver.*action)();
    return {};
}

Json::Members WaitCommand(Driver& driver, Arguments arguments) {
    const double seconds = Numbers(arguments, 1)[0];
    // Time on the frame count only goes forward. `ClockCommand` has no such test, as the device's
    // clock may move back.
    Require(seconds >= 0);
    driver.Wait(seconds);
    return {};
}

Json::Members ClockCommand(Driver& driver, Arguments arguments) {
    driver.MoveClock(Numbers(arguments, 1)[0]);
    return {};
}

Json::Members LookCommand(Driver& driver, Arguments arguments) {
    Json::Array objects;
    for (const SeenObject& seen : driver.Look()) {
        // Matches the part anywhere in the path, even inside a name, whereas `tap` wants an ending
        // in whole names.
        const bool wanted = Strings::Contains(seen.path, arguments);
        if (wanted) objects.push_back(ToJson(seen));
    }
    return {{"objects", std::move(objects)}};
}

Json::Members TapCommand(Driver& driver, Arguments arguments) {
    Require(!arguments.empty());
    // Only exactly two numbers make a point. Anything else, "7" or "1 2 3" included, is a path,
    // taken whole, so that names with blanks need no quotes.
    if (const std::vector<double> at = Numbers(arguments); at.size() == 2) {
        driver.Tap(Vec2(at[0], at[1]));
    } else {
        driver.Tap(arguments);
    }
    return {};
}

Json::Members DragCommand(Driver& driver, Arguments arguments) {
    const std::vector<double> at = Numbers(arguments, 4);
    driver.Drag(Vec2(at[0], at[1]), Vec2(at[2], at[3]));
    return {};
}

Json::Members KeyCommand(Driver& driver, Arguments arguments) {
    const std::optional<Key> key = KeyFromName(arguments);
    Require(key.has_value());
    driver.PressKey(*key);
    return {};
}

Json::Members TypeCommand(Driver& driver, Arguments arguments) {
    // The text is typed as it stands, quotes included, though blanks around the line have already
    // been trimmed.
    driver.Type(std::string(arguments));
    return {};
}

Json::Members ReplayCommand(Driver& driver, Arguments arguments) {
    Require(!arguments.empty());
    std::ifstream file{std::string(arguments), std::ios::binary};
    std::stringstream macro;
    macro << file.rdbuf();
    // Tests `file` and not `macro`, because copying an empty file sets the fail bit of the stream
    // written to. An empty macro is thus passed on, and only a file that fails is refused.
    if (!file) throw DriverError(fmt::format("cannot read the macro \"{}\"", arguments));
    driver.Replay(macro.str());
    return {};
}

template <void (Driver::*set)(bool)>
Json::Members Switch(Driver& driver, Arguments arguments) {
    Require(arguments == "on" || arguments == "off");
    (driver.*set)(arguments == "on");
    return {};
}

Json::Members PrefCommand(Driver& driver, Arguments arguments) {
    Require(!arguments.empty());
    return {{"value", driver.Pref(arguments)}};
}

Json::Members VarCommand(Driver& driver, Arguments arguments) {
    const auto [name, text] = FirstWord(arguments);
    Require(!name.empty());
    // No text means only read, so emptying a variable takes a pair of quotes: `var A:B ""`. Other
    // text is stored with any quotes it has.
    if (!text.empty()) driver.SetVar(name, text == "\"\"" ? "" : text);
    // Read back after the write, so the answer shows what the variable now holds.
    return {{"value", driver.Var(name)}};
}

Json::Members LogCommand(Driver& driver, Arguments arguments) {
    Require(arguments.empty());
    // The lines are handed over and cleared, while the number of faults keeps growing from one
    // call to the next.
    return {{"lines", ToJson(driver.TakeLog())}, {"faults", driver.Faults().size()}};
}

Json::Members ShotCommand(Driver& driver, Arguments arguments) {
    Require(!arguments.empty());
    driver.Shot(arguments);
    return {};
}

const std::map<std::string_view, Command> kCommands{
    {"launch", {"launch", Plain<&Driver::Launch>}},
    {"quit", {"quit", Plain<&Driver::Quit>}},
    {"kill", {"kill", Plain<&Driver::Kill>}},
    {"wait", {"wait SECONDS", WaitCommand}},
    {"clock", {"clock SECONDS", ClockCommand}},
    {"look", {"look [PART OF A PATH]", LookCommand}},
    {"tap", {"tap PATH, or tap X Y", TapCommand}},
    {"drag", {"drag X0 Y0 X1 Y1", DragCommand}},
    {"key", {"key NAME, such as escape, enter, left or a", KeyCommand}},
    {"type", {"type TEXT", TypeCommand}},
    {"replay", {"replay FILE", ReplayCommand}},
    {"focus", {"focus on, or focus off", Switch<&Driver::SetFocus>}},
    {"pause", {"pause on, or pause off", Switch<&Driver::SetPaused>}},
    {"pref", {"pref KEY", PrefCommand}},
    {"var", {"var COLLECTION:NAME [TEXT], or var GUID [TEXT]", VarCommand}},
    {"log", {"log", LogCommand}},
    {"shot", {"shot FILE", ShotCommand}},
};

Json Refusal(std::string_view reason) {
    return Json::Object({{"ok", false}, {"error", reason}});
}

}  // namespace

Json RunDriverCommand(Driver& driver, std::string_view line) {
    // A blank line gives an empty name, which is refused like any unknown command.
    const auto [name, arguments] = FirstWord(Strings::Trim(line));
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) return Refusal(fmt::format("there is no command \"{}\"", name));
    try {
        Json::Members answer = command->second.run(driver, arguments);
        answer.insert(answer.begin(), {"ok", true});
        return answer;
    } catch (const BadArguments&) {
        return Refusal(fmt::format("expected {}", command->second.usage));
    } catch (const std::exception& error) {
        // `DriverError` arrives here too: a `tap` before `launch` is answered with "the game is
        // not running".
        return Refusal(error.what());
    }
}
