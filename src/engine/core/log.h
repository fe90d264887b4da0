// The log, for people, and the trace of what the game does, for tools that watch it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace zv {

enum class Severity { Info, Warning, Error };

using LogSink = std::function<void(Severity, const std::string& line)>;

/// Lines go to standard error, those of `Severity::Info` only when verbose.
void setVerbose(bool verbose);

/// Takes every line in place of standard error; an empty sink gives them back.
void setLogSink(LogSink sink);

/// Safe on any thread.
void logLine(Severity severity, const std::string& line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Tells the host of an event such as "sound" or "screen"; see `Host::observe`.
void trace(std::string_view kind, std::string_view value);

}  // namespace zv
