#pragma once

// For tools that write audio content. The running game uses none of it.

#include <string_view>
#include <vector>

#include "core/authoring/AssetCreationArgs.h"
#include "engine/object/Object.h"

class Registry;

struct AudioFolderCreationInfo : AssetCreationInfo {};
struct AudioPropertiesCreationInfo : AssetCreationInfo {};

/// Measures for a window that lists the audio database, in pixels.
struct AudioManagerEditorStyles {
    static constexpr float kSpacing = 8;
    static constexpr float kHeaderHeight = 32;
    static constexpr float kLabelFontSize = 18;
};

namespace AudioCollectionUtilities {

/// Only logs the two names: collections are written by hand.
void CreateAudioCollectionWithName(std::string_view name, std::string_view className);
/// The registered types that derive from `base`, by name.
std::vector<const TypeInfo*> GetAllDerivedTypes(const Registry& registry, TypeTest base);

}  // namespace AudioCollectionUtilities
