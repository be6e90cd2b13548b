#pragma once

/// The names are those of the mixer's tracks, and the preference keys of the two volume settings.
enum class ACollectionGroup { SFX, MUSIC };

/// The audio tool's older calls take one, and ignore it.
enum class ACollectionType { Voices, SFX };
