#pragma once

#include "engine/scene/Routine.h"

class Image;

/// Fills a bar or wheel from where it stands to full, at an even pace.
Routine FillGauge(Ref<Image> gauge, float duration);
