#pragma once

/// The sound-effect level, in decibels, after `shone` of `total` stars have shone: it climbs with the stars, in
/// loudness, from a fraction of the player's level up to that level, and never above it. Silence is -80 dB.
float StarShineLevel(float playerDecibels, int shone, int total);
