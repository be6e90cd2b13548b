#include "engine/flowchart/Ways.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/flowchart/Block.h"
#include "engine/flowchart/commands/Condition.h"
#include "engine/flowchart/commands/FlowCommands.h"
#include "engine/flowchart/commands/MenuCommand.h"

namespace {

/// A place in a block: the command to run next.
using Place = std::pair<const Block*, int>;

struct Way {
    Place at;
    /// Whether it has run a command that obliges it to start the goal.
    bool owes = false;
    /// The options of the menus that it has set up: the command that offers each, and the block that it starts, null
    /// for one that starts none.
    std::vector<std::pair<const Command*, const Block*>> choices;
    /// Where the blocks that wait for the present one, or went on beside it, go on when it is done, innermost last.
    std::vector<Place> callers;
    /// The last command that it ran, where it ends when nothing goes on.
    const Object* last = nullptr;
};

class WayFinder {
public:
    WayFinder(const Block& goal, const std::function<bool(const Command&)>& obliges) : goal(goal), obliges(obliges) {}

    const Object* From(Way way) {
        const auto commands = way.at.first->Commands();
        if (way.at.second >= static_cast<int>(commands.size())) return BlockDone(std::move(way));
        const auto key = std::tuple(way.at, way.owes, way.callers);
        if (passed.contains(key)) return nullptr;
        // What a way finds from a command on depends only on these, so a way without options or callers is followed
        // from each place once.
        const bool remembered = way.choices.empty() && way.callers.empty();
        const std::pair memoryKey{way.at, way.owes};
        if (const auto known = memory.find(memoryKey); remembered && known != memory.end()) return known->second;

        passed.insert(key);
        const Command& command = *commands[way.at.second];
        const Object* missed = Through(command, std::move(way));
        passed.erase(key);
        if (remembered) memory.emplace(memoryKey, missed);
        return missed;
    }

private:
    const Object* Through(const Command& command, Way way) {
        way.last = &command;
        way.owes = way.owes || obliges(command);
        const int next = command.CommandIndex() + 1;
        if (const auto* call = dynamic_cast<const CallCommand*>(&command)) {
            const Ref<Block> target = call->Target();
            if (target.Get() == &goal) return nullptr;
            if (target) {
                if (call->Mode() != CallMode::Stop) way.callers.emplace_back(way.at.first, next);
                way.at = {target.Get(), 0};
                return From(std::move(way));
            }
            return Onward(std::move(way), next);
        }
        if (dynamic_cast<const StopCommand*>(&command)) return BlockDone(std::move(way));
        if (dynamic_cast<const ConditionCommand*>(&command)) {
            if (const Object* missed = Onward(way, next)) return missed;
            return Onward(std::move(way), IndexAfterBranch(command));
        }
        if (dynamic_cast<const ElseCommand*>(&command)) return Onward(std::move(way), IndexAfterBranch(command));

        std::vector<Ref<Block>> offered;
        command.GetConnectedBlocks(offered);
        for (const Ref<Block>& option : offered) way.choices.emplace_back(&command, option.Get());
        if (offered.empty() && dynamic_cast<const MenuCommand*>(&command)) way.choices.emplace_back(&command, nullptr);
        return Onward(std::move(way), next);
    }

    const Object* Onward(Way way, int index) {
        way.at.second = index;
        return From(std::move(way));
    }

    /// A menu shows once the block that set it up is done, and the player's choice is what goes on; else the block
    /// that waited goes on, and with none the way has ended.
    const Object* BlockDone(Way way) {
        if (!way.choices.empty()) {
            for (const auto& [offer, option] : std::exchange(way.choices, {})) {
                if (!option) {
                    if (way.owes) return offer;
                    continue;
                }
                Way chosen = way;
                chosen.at = {option, 0};
                chosen.callers.clear();
                if (const Object* missed = From(std::move(chosen))) return missed;
            }
            return nullptr;
        }
        if (!way.callers.empty()) {
            way.at = way.callers.back();
            way.callers.pop_back();
            return From(std::move(way));
        }
        return way.owes ? way.last : nullptr;
    }

    const Block& goal;
    const std::function<bool(const Command&)>& obliges;
    std::set<std::tuple<Place, bool, std::vector<Place>>> passed;
    std::map<std::pair<Place, bool>, const Object*> memory;
};

}  // namespace

const Object* WayThatMisses(const Block& from, const Block& goal, const std::function<bool(const Command&)>& obliges) {
    return WayFinder(goal, obliges).From({.at = {&from, 0}});
}
