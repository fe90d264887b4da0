/*
 * Writes log lines to the sink if one is set and otherwise to standard error, one thread at a
 * time, and passes traces on to the host.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/platform/host.h"

namespace zv {
namespace {

std::atomic<bool> isVerbose = false;
std::mutex sinkMutex;
LogSink logSink;

}  // namespace

void setVerbose(bool verbose) { isVerbose = verbose; }

void setLogSink(LogSink sink) {
    const std::scoped_lock lock{sinkMutex};
    logSink = std::move(sink);
}

void logLine(Severity severity, const std::string& line) {
    const std::scoped_lock lock{sinkMutex};
    // The sink runs with the mutex held, so it must not log anything itself. It gets Info lines
    // even when not verbose.
    if (logSink) return logSink(severity, line);
    if (severity == Severity::Info && !isVerbose) return;

    const char* label = severity == Severity::Error     ? "error: "
                        : severity == Severity::Warning ? "warning: "
                                                        : "";
    std::fprintf(stderr, "%s%s\n", label, line.c_str());
}

void trace(std::string_view kind, std::string_view value) { host().observe(kind, value); }

}  // namespace zv
