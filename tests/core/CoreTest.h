#pragma once

#include "core/RegisterCore.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

/// A bare engine that knows the framework's core.
class CoreTest : public EngineTest {
protected:
    CoreTest() { RegisterCore(registry); }

    template <class T>
    Ref<T> Spawn(std::string name = "Object") {
        Launch();
        return GameObject::Create(std::move(name))->AddComponent<T>();
    }
};
