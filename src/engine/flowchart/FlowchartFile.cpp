/*
 * Builds a flowchart's variables and blocks from JSON, and copies them for a cloned flowchart.
 * Each short form in the file is first widened into a full set of fields, which the general reader
 * then takes. Commands depend on what was read earlier: the flowchart's defaults fill their
 * fields, and its variables are what their text markers are checked against.
 */
#include "engine/flowchart/FlowchartFile.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Registry.h"
#include "engine/flowchart/TextMarkers.h"

namespace {

std::string_view VariableTypeFor(const Json& value) {
    // An integer has to be tested before a number in general: 3 makes an `IntegerVariable`, 3.5 a
    // `FloatVariable`. Whatever is neither a boolean nor a number is taken for a string.
    if (value.IsBool()) return "BooleanVariable";
    if (value.IsInteger()) return "IntegerVariable";
    return value.IsNumber() ? "FloatVariable" : "StringVariable";
}

/// A variable is written as its first value, or in full as an object.
Json VariableFields(const std::string& key, const Json& written) {
    // `"coins": 3` becomes an object with the value 3, the type `IntegerVariable` and the key
    // `coins`. It keeps the place of the original, so that problems point into the file.
    Json fields = written.IsObject() ? written : JsonAt(written.place, Json::Object({{"value", written}}));
    if (!fields.Find("type")) fields.Set("type", VariableTypeFor(fields["value"]));
    fields.Set("key", key);
    return fields;
}

std::string CommandTypeFor(const std::string& name) {
    // The longer name is tried first: "Wait" finds `WaitCommand` if there is such a type, while
    // "WaitCommand" finds no "WaitCommandCommand" and stays as it is.
    const std::string suffixed = name + "Command";
    return Assets().Types().FindType(suffixed) ? suffixed : name;
}

std::string_view FirstField(const TypeInfo& type) {
    // The base is asked first, so the first field of the topmost ancestor that has any wins over
    // the type's own.
    const std::string_view inherited = type.base ? FirstField(*type.base) : "";
    return inherited.empty() && !type.fields.empty() ? type.fields.front().name : inherited;
}

/// The members of `line` over the flowchart's defaults, with the first member standing for the type's first field.
Json CommandFields(const Json& line, const TypeInfo& type, const Json& defaults) {
    Json fields = JsonAt(line.place, defaults.IsObject() ? defaults : Json::Object());
    for (const Json::Member& member : line.Entries()) {
        // Compares addresses, so it is the position that makes a member the first one, not its
        // key.
        if (&member != &line.Entries().front()) {
            fields.Set(member.key, member.value);
        } else if (member.value != Json::Object()) {
            fields.Set(FirstField(type), member.value);
        }
    }
    return fields;
}

// Goes down through lists and objects to the strings inside. `Assets().Check()` is dereferenced
// here, so the caller must have made sure that it is set.
void CheckMarkers(const Json& json, const Flowchart& flowchart, Reader& reader) {
    for (const Json& item : json.Items()) CheckMarkers(item, flowchart, reader);
    for (const Json::Member& member : json.Entries()) CheckMarkers(member.value, flowchart, reader);
    TextMarker::NoteKeys(json.AsString(), *Assets().Check(), json.place);
    for (const TextMarker& marker : TextMarker::FindAll(json.AsString())) {
        if (marker.sign != TextMarker::kVariable || flowchart.GetVariable(marker.name) || marker.FirstGuid()) continue;
        reader.Problem(json, fmt::format("this flowchart has no variable for {}", marker.text));
    }
}

/// Null after a problem.
std::unique_ptr<Command> ReadCommand(const Json& line, const Flowchart& flowchart, Reader& reader) {
    // A line is either a bare name or an object whose first key is the name.
    const std::string& name = line.Entries().empty() ? line.AsString() : line.Entries().front().key;
    std::unique_ptr<Object> command = reader.Create(CommandTypeFor(name), TypeTest::For<Command>(), line);
    if (!command) return nullptr;

    // The defaults are looked up by the name as written, before any "Command" is added to it.
    const Json fields = CommandFields(line, command->GetTypeInfo(), flowchart.CommandDefaults()[name]);
    reader.ReadObject(*command, fields);
    if (Assets().Check()) CheckMarkers(fields, flowchart, reader);
    return std::unique_ptr<Command>(static_cast<Command*>(command.release()));
}

}  // namespace

Ref<Flowchart> FlowchartBeingRead(const Json& where, Reader& reader) {
    return Ref<Flowchart>::Cast(reader.ReadReference(JsonAt(where.place, "@"), TypeTest::For<Flowchart>()));
}

Json JsonAt(Place place, Json value) {
    value.place = place;
    return value;
}

void Codec<VariableList>::Read(VariableList& list, const Json& json, Reader& reader) {
    if (!json.IsObject()) return reader.Expected(json, "variables by name");
    for (const auto& [key, written] : json.Entries()) {
        std::unique_ptr<Variable> variable;
        Codec<std::unique_ptr<Variable>>::Read(variable, VariableFields(key, written), reader);
        if (variable) list.items.push_back(std::move(variable));
    }
}

void Codec<VariableList>::Copy(const VariableList& from, VariableList& to, const Remap& remap) {
    Codec<std::vector<std::unique_ptr<Variable>>>::Copy(from.items, to.items, remap);
}

void Codec<BlockList>::Read(BlockList& list, const Json& json, Reader& reader) {
    if (!json.IsObject()) return reader.Expected(json, "blocks by name");
    const Ref<Flowchart> flowchart = FlowchartBeingRead(json, reader);
    for (const Json::Member& block : json.Entries())
        list.items.push_back(std::make_unique<Block>(flowchart, block.key));

    // A second pass, so that every block already exists, under its name, when the first command is
    // read.
    for (const std::unique_ptr<Block>& block : list.items) {
        const Json& lines = json[block->BlockName()];
        if (!lines.IsArray()) reader.Expected(lines, "a list of commands");
        for (const Json& line : lines.Items()) {
            // A command that could not be read is left out, and `Append` numbers the others
            // without a gap.
            if (auto command = ReadCommand(line, *flowchart, reader)) block->Append(std::move(command));
        }
    }
}

void Codec<BlockList>::Copy(const BlockList& from, BlockList& to, const Remap& remap) {
    for (const std::unique_ptr<Block>& original : from.items) {
        Ref<Flowchart> flowchart;
        // Turns the reference to the original's flowchart into the one that `remap` has for it.
        Codec<Ref<Flowchart>>::Copy(&original->GetFlowchart(), flowchart, remap);
        Block& block = *to.items.emplace_back(std::make_unique<Block>(flowchart, original->BlockName()));
        for (const std::unique_ptr<Command>& command : original->Commands()) {
            std::unique_ptr<Command> copy;
            Codec<std::unique_ptr<Command>>::Copy(command, copy, remap);
            // `Append` gives the copy its new parent and index; the new block itself starts out
            // idle with a count of 0.
            block.Append(std::move(copy));
        }
    }
}
