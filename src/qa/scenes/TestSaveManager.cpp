/*
 * Exercises the save store with two fixed variables and one chosen in the scene data. OnStart
 * subscribes to name changes before it writes, so the listener is in place for its own write.
 * After that, Tick only waits for the reset key.
 */
#include "qa/scenes/TestSaveManager.h"

#include <functional>

#include "engine/Time.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "save/PersistentVariable.h"

namespace {

const PersistentVariable<std::string> kName{"c3ef3f30-2d12-47bb-824d-eb53d1d46b3a"};
const PersistentVariable<DateTime> kDate{"2b193a9e-4e8b-48db-afc0-2e3c5e04a768"};
// Declared with the others of the bench; nothing here reads or writes it.
[[maybe_unused]] const PersistentVariable<int> kDays{"3d69df4e-4e87-4b92-b3c0-9a9848945ee3"};

constexpr std::uint32_t kHashOffset = 1584136870u;

}  // namespace

std::int32_t genericClass::Hash() const {
    // A missing text hashes as an empty one, so the two share a hash although Equals tells them
    // apart.
    const auto text = static_cast<std::uint32_t>(std::hash<std::string>{}(value.value_or("")));
    // Unsigned subtraction wraps instead of overflowing: a text hash of 0 comes out as
    // -1584136870.
    return static_cast<std::int32_t>(text - kHashOffset);
}

void TestSaveManager::Describe(Schema<TestSaveManager>& s) {
    s.Field("test", &TestSaveManager::test);
}

void TestSaveManager::OnStart() {
    if (VariableBase* name = kName.Body()) {
        // Removing first keeps a repeated start from subscribing twice.
        name->ChangeVariableEvent.Remove(this, &TestSaveManager::OnNameChanged);
        name->ChangeVariableEvent.Add(this, &TestSaveManager::OnNameChanged);
    }
    Log::Info("{}", kDate.Value().ToString());
    Log::Info("{}", kName.Value());
    kDate.SetValue(Time::DeviceNow());
    kName.SetValue("John");
    Log::Info("{}", kDate.Value().ToString());
    Log::Info("{}", kName.Value());
}

void TestSaveManager::Tick() {
    // The engine's keyboard has no separate keypad: the 0 key stands for it.
    if (!Service<Input>().KeyDown(KeyOf('0'))) return;
    VariableBase* variable = test.Body();
    if (!variable) return Log::Fault("TestSaveManager: the variable \"{}\" is not defined", test.Index());
    variable->SetValue(0);
}

void TestSaveManager::OnNameChanged() {
    Log::Info("Remaking File");
}
