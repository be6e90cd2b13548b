#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

/// `Debug` traces the routine steps of play, and `Info` reports what a player or tester may want to know. Normal play
/// logs lines at `Error`. A `Fault` is a bug or missing content, and fails any play test.
enum class LogLevel { Debug, Info, Warning, Error, Fault };

/// The log of the process. Main thread only.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Sends every line to `sink` and returns the sink it replaces. With none, warnings and worse go to standard error.
Sink SetSink(Sink sink);

void Write(LogLevel level, std::string_view line);
void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
std::string_view LevelName(LogLevel level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
}
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Fault, format, fmt::make_format_args(args...));
}

}  // namespace Log

/// Runs `work`; an exception out of it is logged as a fault and the game goes on.
template <class Work>
void RunGuarded(std::string_view activity, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Fault("{}: {}", activity, error.what());
    }
}
