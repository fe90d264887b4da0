// Keeps the log's lines while it lives.
#pragma once

#include <vector>

#include "engine/core/log.h"

namespace zv {

struct CapturedLog {
    CapturedLog() {
        setLogSink([this](Severity severity, const std::string& line) {
            (severity == Severity::Info ? lines : problems).push_back(line);
        });
    }

    ~CapturedLog() { setLogSink({}); }

    std::vector<std::string> lines;
    std::vector<std::string> problems;
};

}  // namespace zv
