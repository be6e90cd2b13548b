/*
 * Loads the version asset anew on each call and returns its text without surrounding white space,
 * or an empty string when nothing was loaded.
 */
#include "core/utils/GameVersion.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Strings.h"

namespace {

const ContentName kGameVersion{"asset", "GameVersion"};

}  // namespace

std::string GameVersion() {
    const Ref<TextAsset> version = Assets().Load<TextAsset>(kGameVersion);
    return version ? std::string(Strings::Trim(version->text)) : "";
}
