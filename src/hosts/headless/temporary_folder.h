// An empty folder that goes with the object, and with the process however it ends, short of a kill
// that cannot be caught.
#pragma once

#include <string>

namespace zv {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace zv
