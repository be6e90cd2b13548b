/*
 * Logs collection names and lists derived types for authoring tools.
 */
#include "ui/audio/AudioAuthoring.h"

#include "engine/assets/Registry.h"
#include "engine/base/Log.h"

void AudioCollectionUtilities::CreateAudioCollectionWithName(std::string_view name, std::string_view className) {
    Log::Info("{}", name);
    Log::Info("{}", className);
}

std::vector<const TypeInfo*> AudioCollectionUtilities::GetAllDerivedTypes(const Registry& registry, TypeTest base) {
    std::vector<const TypeInfo*> derived;
    for (const auto& [name, type] : registry.AllTypes()) {
        // The test needs an object, so types that cannot be constructed are skipped first. The
        // base would match itself and is excluded by name.
        if (type->construct && name != TypeName(*base.type) && base.Matches(*type->Create())) derived.push_back(type);
    }
    return derived;
}
