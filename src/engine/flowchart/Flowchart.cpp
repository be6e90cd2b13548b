/*
 * Finds a flowchart's blocks and variables by name and starts or stops the blocks. The typed
 * getters and setters all go through one lookup, which warns when nothing fits. Flowcharts enter a
 * list when shown and leave it when hidden, and that list is what `AnyExecuting` searches.
 */
#include "engine/flowchart/Flowchart.h"

#include <algorithm>

namespace {

// Holds a flowchart only between `OnShown` and `OnHidden`, so both must keep running in pairs,
// also in a derived class that overrides them.
PerApp<std::vector<Ref<Flowchart>>> shownFlowcharts;

// Null for an unknown key and also for a variable of another kind, since `GetVariable` casts what
// it finds: an integer read as a string warns and gives "".
template <class V>
V* ExpectVariable(const Flowchart& flowchart, std::string_view key) {
    V* variable = flowchart.GetVariable<V>(key);
    if (!variable) Log::Warning("{} has no {} \"{}\"", flowchart.GetName(), TypeName(typeid(V)), key);
    return variable;
}

template <class T>
T ReadVariable(const Flowchart& flowchart, std::string_view key) {
    const auto* variable = ExpectVariable<VariableOf<T>>(flowchart, key);
    return variable ? variable->Value() : T{};
}

template <class T>
void WriteVariable(const Flowchart& flowchart, std::string_view key, T value) {
    if (auto* variable = ExpectVariable<VariableOf<T>>(flowchart, key)) variable->SetValue(std::move(value));
}

}  // namespace

void Flowchart::Describe(Schema<Flowchart>& s) {
    s.Field("localizationId", &Flowchart::localizationId);
    // The commands are read last, since they look up the other two.
    s.Field("variables", &Flowchart::variables);
    s.Field("defaults", &Flowchart::defaults);
    s.Field("blocks", &Flowchart::blocks);
    s.Action("ExecuteBlock", &Flowchart::ExecuteBlock);
    s.Action("StopAllBlocks", &Flowchart::StopAllBlocks);
}

bool Flowchart::AnyExecuting() {
    return std::ranges::any_of(*shownFlowcharts, [](const Ref<Flowchart>& one) { return one->HasExecutingBlocks(); });
}

void Flowchart::OnShown() {
    shownFlowcharts->emplace_back(this);
}

void Flowchart::OnHidden() {
    std::erase(*shownFlowcharts, this);
    // The qualified name bypasses virtual dispatch, so hiding runs this version even where a
    // derived class overrides `StopAllBlocks`.
    Flowchart::StopAllBlocks();
}

Block* Flowchart::FindBlock(std::string_view name) const {
    const auto found = std::ranges::find(blocks.items, name, &Block::BlockName);
    return found == blocks.items.end() ? nullptr : found->get();
}

bool Flowchart::ExecuteBlock(std::string_view name) {
    Block* block = FindBlock(name);
    if (!block) Log::Fault("{} has no block \"{}\"", GetName(), name);
    // False also when the block exists but refuses to start, which `Execute` does while it is
    // already running.
    return block && block->Execute();
}

void Flowchart::StopAllBlocks() {
    for (const std::unique_ptr<Block>& block : blocks.items) block->Stop();
}

bool Flowchart::HasExecutingBlocks() const {
    return std::ranges::any_of(blocks.items, &Block::IsExecuting);
}

bool Flowchart::GetBooleanVariable(std::string_view key) const {
    return ReadVariable<bool>(*this, key);
}

void Flowchart::SetBooleanVariable(std::string_view key, bool value) {
    WriteVariable(*this, key, value);
}

int Flowchart::GetIntegerVariable(std::string_view key) const {
    return ReadVariable<int>(*this, key);
}

void Flowchart::SetIntegerVariable(std::string_view key, int value) {
    WriteVariable(*this, key, value);
}

std::string Flowchart::GetStringVariable(std::string_view key) const {
    return ReadVariable<std::string>(*this, key);
}

void Flowchart::SetStringVariable(std::string_view key, std::string value) {
    WriteVariable(*this, key, std::move(value));
}

Variable* Flowchart::FindVariable(std::string_view key) const {
    // The first match by key is taken before its kind is looked at, so a second variable with the
    // same key is never reached.
    const auto found = std::ranges::find(variables.items, key, &Variable::Key);
    return found == variables.items.end() ? nullptr : found->get();
}
