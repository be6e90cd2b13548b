/*
 * Compares three ways to read one integer from a large save, by handle, by id and by names, and
 * times writing the save after a single change. The fixture defines its variables while the types
 * are registered, then gives each a value once the engine stands. Both passes build the names from
 * the same index functions, which is how a value finds its definition.
 */
#include <benchmark/benchmark.h>

#include "device/DataFolder.h"
#include "engine/Engine.h"
#include "save/PersistentVariable.h"
#include "save/RegisterSave.h"
#include "save/definitions/DerivedVariables.h"

namespace {

constexpr int kValues = 2000;
constexpr int kValuesPerCollection = 100;
/// One value in this many is a record.
constexpr int kRecordEvery = 10;
constexpr std::string_view kRecord = R"({"id":12,"level":3,"owned":[0,2,5],"waitTime":"2025-06-11 12:00:00.0000000"})";

std::string CollectionOf(int index) {
    // Integer division puts 100 neighbours in one collection: 0 to 99 go to Bench0, and 1234 to
    // Bench12.
    return fmt::format("Bench{}", index / kValuesPerCollection);
}

std::string NameOf(int index) {
    return fmt::format("Furniture_{}_table", index);
}

/// The shipped definitions and 2,000 more, each with a value of the player's.
class FullSave {
public:
    FullSave() {
        for (int i = 0; i < kValues; ++i) {
            VariableBase* variable = SaveManager::GetPersistentVariableBase(CollectionOf(i), NameOf(i));
            // Every tenth value is the JSON record and the others are numbers, such as 45658 for
            // index 1234. The test must match the one in Types(), which picks the type of each
            // definition.
            variable->SetValueText(i % kRecordEvery == 0 ? std::string(kRecord) : std::to_string(i * 37));
        }
    }

private:
    static Registry Types() {
        Registry types;
        RegisterSave(types);
        DerivedVariables::Register(types, "Bench", VarOwner::System, [](DerivedVariables& variables) {
            for (int i = 0; i < kValues; ++i) {
                const TypeData type = i % kRecordEvery == 0 ? TypeData::Null : TypeData::Int;
                variables.Add(VariableRev(NameOf(i), "", type, CollectionOf(i)));
            }
        });
        return types;
    }

    Registry registry = Types();
    VirtualClock clock{{}, {}};
    Engine engine{registry, clock, {FindAssetsFolder()}, 1};
};

// Must not be a multiple of kRecordEvery, since those variables hold a record and the benchmarks
// read an int.
constexpr int kAnInt = 1234;

void ReadIntThroughHandle(benchmark::State& state) {
    const FullSave save;
    // Made before the loop from "Bench12:Furniture_1234_table", so only the read through it is
    // timed.
    const PersistentVariable<int> handle(CollectionOf(kAnInt) + ':' + NameOf(kAnInt));
    for (auto _ : state) benchmark::DoNotOptimize(handle.Value());
}
BENCHMARK(ReadIntThroughHandle);

void ReadIntByGuid(benchmark::State& state) {
    const FullSave save;
    // Derived once outside the loop, so the figure covers the lookup and not the making of the id.
    const Guid id = VariableBase::DeriveId(CollectionOf(kAnInt), NameOf(kAnInt));
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::GetPersistentVariable(id, 0));
}
BENCHMARK(ReadIntByGuid);

void ReadIntByNames(benchmark::State& state) {
    const FullSave save;
    const std::string collection = CollectionOf(kAnInt);
    const std::string name = NameOf(kAnInt);
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::GetPersistentVariable(collection, name, 0));
}
BENCHMARK(ReadIntByNames);

void Save2000Values(benchmark::State& state) {
    const FullSave save;
    const PersistentVariable<int> handle(CollectionOf(kAnInt) + ':' + NameOf(kAnInt));
    for (auto _ : state) {
        // A new value on each pass gives every Serialize() a change to write.
        handle.SetValue(handle.Value() + 1);
        SaveManager::Serialize();
    }
}
BENCHMARK(Save2000Values)->Unit(benchmark::kMillisecond);

}  // namespace
