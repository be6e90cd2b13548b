#include "app/Registration.h"

#include "device/RegisterDevice.h"
#include "engine/RegisterEngine.h"
#include "engine/assets/Registry.h"

namespace {

/// One line for each folder, lower layers first: start-up steps run in this order.
Registry RegisterEveryFolder() {
    Registry registry;
    RegisterEngine(registry);
    RegisterDevice(registry);
    return registry;
}

}  // namespace

const Registry& GameRegistry() {
    static const Registry registry = RegisterEveryFolder();
    return registry;
}
