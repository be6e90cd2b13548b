/*
 * Compares, hashes and prints a play request. The hash is computed from the printed text, so
 * changing that text changes the hash as well.
 */
#include "ui/audio/AudioItemConfig.h"

#include <tuple>

#include "engine/audio/AudioClip.h"

bool AudioItemConfig::operator==(const AudioItemConfig& other) const {
    // The tuple holds references, so nothing is copied. A field left out here would not count in
    // comparisons.
    const auto values = [](const AudioItemConfig& c) {
        return std::tie(c.track, c.clip, c.position, c.volume, c.spatialBlend, c.minDistance, c.maxDistance, c.priority,
                        c.loop, c.clearClip, c.operationHandle);
    };
    // An unset callback equals only another unset one.
    return values(*this) == values(other) &&
           (finishedCallback ? finishedCallback.CallsSameAs(other.finishedCallback) : !other.finishedCallback);
}

// The text shows a callback only as set or not, so requests with different callbacks can share a
// hash and need == to tell them apart.
std::size_t AudioItemConfig::Hash() const {
    return std::hash<std::string>()(ToString());
}

std::string AudioItemConfig::ToString() const {
    return fmt::format(
        "AudioItemConfig {{ track = {}, clip = {}, position = ({}, {}), volume = {}, spatialBlend = {}, "
        "minDistance = {}, maxDistance = {}, priority = {}, loop = {}, clearClip = {}, operationHandle = {}, "
        "finishedCallback = {} }}",
        track, clip ? clip->AssetName() : "", position.x, position.y, volume, spatialBlend, minDistance, maxDistance,
        priority, loop, clearClip, operationHandle.get(), static_cast<bool>(finishedCallback));
}
