#pragma once

// Resolves "extends", "params" and "with" in scenes, templates and assets, as docs/assets.md describes them.
// Values keep the place where they were written, so a problem is reported in the file that caused it.

#include <string_view>

#include "engine/base/Json.h"

class AssetStore;

/// The document at `path`, with its parameters at their defaults.
Json ExpandDocument(AssetStore& assets, std::string_view path);

Json Expand(AssetStore& assets, const Json& node);
