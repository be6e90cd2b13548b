#pragma once

#include "engine/flowchart/Block.h"

/// The variables and blocks of a flowchart, as its file writes them.
struct VariableList {
    std::vector<std::unique_ptr<Variable>> items;
};

struct BlockList {
    std::vector<std::unique_ptr<Block>> items;
};

template <>
struct Codec<VariableList> {
    static void Read(VariableList& list, const Json& json, Reader& reader);
    static Json Write(const VariableList&) { return {}; }
    static void Copy(const VariableList& from, VariableList& to, const Remap& remap);
};

template <>
struct Codec<BlockList> {
    static void Read(BlockList& list, const Json& json, Reader& reader);
    static Json Write(const BlockList&) { return {}; }
    static void Copy(const BlockList& from, BlockList& to, const Remap& remap);
};

/// A dialogue: named blocks of commands, and the variables that they share. Hiding it stops its blocks.
/// See docs/dialogue.md.
class Flowchart : public Component {
public:
    static void Describe(Schema<Flowchart>& s);
    /// Whether a block of any flowchart is executing.
    static bool AnyExecuting();

    void OnShown() override;
    void OnHidden() override;

    const std::string& GetName() const { return Owner().Name(); }
    /// The flowchart's name, unless its file gives another.
    const std::string& LocalizationId() const { return localizationId.empty() ? GetName() : localizationId; }

    std::span<const std::unique_ptr<Block>> Blocks() const { return blocks.items; }
    /// Null when there is none.
    Block* FindBlock(std::string_view name) const;
    bool HasBlock(std::string_view name) const { return FindBlock(name) != nullptr; }
    /// As `Block::Execute`. An unknown name is a fault.
    bool ExecuteBlock(std::string_view name);
    virtual void StopAllBlocks();
    /// False while a menu waits for the player's choice.
    bool HasExecutingBlocks() const;

    std::span<const std::unique_ptr<Variable>> Variables() const { return variables.items; }
    /// Null when there is none of that key and kind.
    template <class V = Variable>
    V* GetVariable(std::string_view key) const {
        return dynamic_cast<V*>(FindVariable(key));
    }

    // A variable that the flowchart lacks reads as false, 0 or empty, and a write to it is dropped; both with a
    // warning.

    bool GetBooleanVariable(std::string_view key) const;
    void SetBooleanVariable(std::string_view key, bool value);
    int GetIntegerVariable(std::string_view key) const;
    void SetIntegerVariable(std::string_view key, int value);
    std::string GetStringVariable(std::string_view key) const;
    void SetStringVariable(std::string_view key, std::string value);

    /// The fields that every command of a type starts with here, by the name that the blocks use for it.
    const Json& CommandDefaults() const { return defaults; }

private:
    Variable* FindVariable(std::string_view key) const;

    std::string localizationId;
    VariableList variables;
    Json defaults;
    BlockList blocks;
};
