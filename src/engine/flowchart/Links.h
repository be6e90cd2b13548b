#pragma once

// The field types by which a command names the blocks and variables of its own flowchart. A name that the flowchart
// lacks is reported as the file is read.

#include "engine/flowchart/Variable.h"

class Block;
class Flowchart;

/// A name in one flowchart.
class FlowchartLink {
public:
    const std::string& Name() const { return name; }

    void ReadBlock(const Json& json, Reader& reader);
    /// The name may be written with "$" before it.
    void ReadVariable(const Json& json, Reader& reader, TypeTest kind);
    void CopyFrom(const FlowchartLink& original, const Remap& remap);

protected:
    Block* FindBlock() const;
    Variable* FindVariable() const;

private:
    Ref<Flowchart> flowchart;
    std::string name;
};

/// A block, written as its name. Tests false when the field was left out.
class BlockLink : public FlowchartLink {
public:
    Block* Get() const { return FindBlock(); }
    explicit operator bool() const { return Get() != nullptr; }
};

/// A variable of kind `V`, written as its key. Tests false when the field was left out; `->` then throws.
template <class V = Variable>
class VariableLink : public FlowchartLink {
public:
    V* Get() const { return dynamic_cast<V*>(FindVariable()); }
    explicit operator bool() const { return Get() != nullptr; }
    V* operator->() const { return Ref<V>(Get()).operator->(); }
};

/// A value that is written either as it is or as "$key", for that variable's value at the time of asking.
template <class T>
class VariableData {
public:
    VariableData() = default;
    VariableData(T literal) : literal(std::move(literal)) {}

    T Value() const { return variable ? variable->Value() : literal; }
    const VariableLink<VariableOf<T>>& Link() const { return variable; }

private:
    friend struct Codec<VariableData>;

    T literal{};
    VariableLink<VariableOf<T>> variable;
};

using BooleanData = VariableData<bool>;
using IntegerData = VariableData<int>;
using FloatData = VariableData<float>;
using StringData = VariableData<std::string>;

struct FlowchartLinkCodec {
    static Json Write(const FlowchartLink& link) { return link.Name(); }
    static void Copy(const FlowchartLink& from, FlowchartLink& to, const Remap& remap) { to.CopyFrom(from, remap); }
};

template <>
struct Codec<BlockLink> : FlowchartLinkCodec {
    static void Read(BlockLink& link, const Json& json, Reader& reader) { link.ReadBlock(json, reader); }
};

template <class V>
struct Codec<VariableLink<V>> : FlowchartLinkCodec {
    static void Read(VariableLink<V>& link, const Json& json, Reader& reader) {
        link.ReadVariable(json, reader, TypeTest::For<V>());
    }
};

template <class T>
struct Codec<VariableData<T>> {
    static void Read(VariableData<T>& data, const Json& json, Reader& reader) {
        if (!json.AsString().starts_with('$')) return Codec<T>::Read(data.literal, json, reader);
        data.variable.ReadVariable(json, reader, TypeTest::For<VariableOf<T>>());
    }
    static Json Write(const VariableData<T>& data) { return ToJson(data.Value()); }
    static void Copy(const VariableData<T>& from, VariableData<T>& to, const Remap& remap) {
        to.literal = from.literal;
        to.variable.CopyFrom(from.variable, remap);
    }
};
