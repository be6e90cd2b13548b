/*
 * Parses the one-line expressions of the if and set commands, and carries out the set. `Read`
 * splits a text into a variable, an operator and an operand, which is either a literal or a link
 * to another variable. `OperandValue` is asked again whenever a command runs, so a linked variable
 * counts with the value it has then.
 */
#include "engine/flowchart/commands/VariableCommands.h"

#include <algorithm>
#include <array>

#include "engine/base/Strings.h"
#include "engine/flowchart/FlowchartFile.h"

namespace {

/// In the order of each enumeration.
using Symbols = std::array<std::string_view, 6>;
template <class Operator>
constexpr Symbols kSymbols{"==", "!=", "<", ">", "<=", ">="};
template <>
constexpr Symbols kSymbols<SetOperator>{"=", "=!", "+=", "-=", "*=", "/="};

/// Takes the first word off `text`.
std::string_view TakeWord(std::string_view& text) {
    // Without a space `find` gives npos, so the whole rest is the word and `text` ends up empty.
    const std::string_view word = text.substr(0, text.find(' '));
    text = Strings::TrimStart(text.substr(word.size()));
    return word;
}

/// Texts and dates need no quotes.
Json LiteralFor(const Variable& variable, std::string_view text) {
    Json parsed = Json::ParseOrNull(text);
    return variable.Accepts(parsed) ? parsed : Json(text);
}

}  // namespace

template <class Operator>
void Codec<Expression<Operator>>::Read(Expression<Operator>& expression, const Json& json, Reader& reader) {
    std::string_view operand = Strings::Trim(json.AsString());
    const std::string_view name = TakeWord(operand);
    const std::string_view symbol = TakeWord(operand);
    // Only a name standing alone can be negated: "!done" gives the name "done", the first operator
    // of the table and the literal false.
    const bool negated = symbol.empty() && name.starts_with('!');
    expression.variable.ReadVariable(JsonAt(json.place, name.substr(negated)), reader, TypeTest::For<Variable>());
    if (!expression.variable) return;

    const Symbols& symbols = kSymbols<Operator>;
    const auto found = symbol.empty() ? symbols.begin() : std::ranges::find(symbols, symbol);
    if (found == symbols.end()) return reader.Expected(json, fmt::format("an operator such as {}", symbols.front()));
    expression.op = static_cast<Operator>(found - symbols.begin());

    if (operand.starts_with('$')) {
        expression.other.ReadVariable(JsonAt(json.place, operand), reader, TypeTest::For<Variable>());
        if (!expression.other) return;
    } else {
        expression.literal = symbol.empty() ? Json(!negated) : LiteralFor(*expression.variable.Get(), operand);
    }
    // Catches a literal that `LiteralFor` kept as text: "index >= abc" ends here if `index` takes
    // only numbers.
    if (!expression.variable->Accepts(expression.OperandValue()))
        reader.Expected(json, fmt::format("a value that \"{}\" can hold", expression.variable.Name()));
}

void IfCommand::Describe(Schema<IfCommand>& s) {
    s.Field("test", &IfCommand::test).Required();
}

void SetCommand::Describe(Schema<SetCommand>& s) {
    s.Field("change", &SetCommand::change).Required();
}

void SetCommand::OnEnter() {
    change.variable->ApplyJson(change.op, change.OperandValue());
    Continue();
}
