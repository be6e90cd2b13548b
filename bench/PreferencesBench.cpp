#include <benchmark/benchmark.h>

#include "device/Preferences.h"

/// Some components write a preference every frame.
static void WriteAPreference(benchmark::State& state) {
    Preferences prefs;
    for (int key = 0; key < 200; ++key) prefs.SetInt("Key" + std::to_string(key), key);
    int value = 0;
    for (auto _ : state) prefs.SetInt("Key100", ++value);
}
BENCHMARK(WriteAPreference);
