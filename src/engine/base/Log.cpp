/*
 * Routes formatted lines through one replaceable sink: Format renders the text and hands it to
 * Write, which picks the destination.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Write(LogLevel level, std::string_view line) {
    // Without a sink, Debug and Info lines are dropped. The comparison relies on the levels being
    // declared from mildest to gravest.
    if (currentSink) {
        currentSink(level, line);
    } else if (level >= LogLevel::Warning) {
        fmt::print(stderr, "{}: {}\n", LevelName(level), line);
    }
}

void Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Fault: break;
    }
    return "fault";
}

}  // namespace Log
