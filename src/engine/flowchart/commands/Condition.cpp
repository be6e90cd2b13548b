/*
 * Finds where a block goes on around its conditional branches. `EndOfBranch` pairs an opener with
 * its closer by counting nested conditions. Running commands reach it through `IndexAfterBranch`,
 * and the content checks use the same pairing, so both agree on what closes what.
 */
#include "engine/flowchart/commands/Condition.h"

#include "engine/assets/ContentCheck.h"
#include "engine/flowchart/Block.h"

namespace {

template <class Kind>
bool Is(const Command& command) {
    return dynamic_cast<const Kind*>(&command) != nullptr;
}

/// The `Else` or `End` that closes the branch which `opener` starts; null when there is none.
const Command* EndOfBranch(const Command& opener) {
    int depth = 0;
    for (const auto& command : opener.ParentBlock().Commands().subspan(opener.CommandIndex() + 1)) {
        // Tested before the depth changes, so a nested closer is not taken. From the first
        // condition of "If, If, End, Else, End", the inner pair takes the depth to 1 and back to
        // 0, and the `Else` matches.
        if (depth == 0 && (Is<ElseCommand>(*command) || Is<EndCommand>(*command))) return command.get();
        if (Is<ConditionCommand>(*command)) ++depth;
        if (Is<EndCommand>(*command)) --depth;
    }
    return nullptr;
}

void CheckIsOpened(const Command& closer, ContentCheck& check) {
    for (const auto& command : closer.ParentBlock().Commands()) {
        const bool opens = Is<ConditionCommand>(*command) || Is<ElseCommand>(*command);
        if (opens && EndOfBranch(*command) == &closer) return;
    }
    check.Problem(closer, "expected a condition before this");
}

}  // namespace

int IndexAfterBranch(const Command& opener) {
    const Command* end = EndOfBranch(opener);
    // One past the closer, since landing on the `Else` itself would skip its branch too. Without a
    // closer the index is past the last command.
    return end ? end->CommandIndex() + 1 : static_cast<int>(opener.ParentBlock().Commands().size());
}

void ConditionCommand::OnEnter() {
    bool holds = false;
    RunGuarded(DefinedAt().ToString(), [&] { holds = HasNeededProperties() && EvaluateCondition(); });
    ContinueAt(holds ? CommandIndex() + 1 : IndexAfterBranch(*this));
}

void ConditionCommand::CheckContent(ContentCheck& check) {
    if (!EndOfBranch(*this)) check.Problem(*this, "expected an \"End\" for this condition");
}

void ElseCommand::OnEnter() {
    ContinueAt(IndexAfterBranch(*this));
}

void ElseCommand::CheckContent(ContentCheck& check) {
    CheckIsOpened(*this, check);
    const Command* end = EndOfBranch(*this);
    // A second `Else` can close the first one's branch, but does not count as its `End`.
    if (!end || !Is<EndCommand>(*end)) check.Problem(*this, "expected an \"End\" for this \"Else\"");
}

void EndCommand::CheckContent(ContentCheck& check) {
    CheckIsOpened(*this, check);
}
