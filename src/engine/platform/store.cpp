#include "engine/platform/store.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace zv {
namespace {

bool writeToDisk(const std::string& path, const std::string& text) {
    const Handle<std::FILE, std::fclose> file{std::fopen(path.c_str(), "w")};
    return file && std::fputs(text.c_str(), file.get()) >= 0 && std::fflush(file.get()) == 0 &&
           fsync(fileno(file.get())) == 0;
}

}  // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    std::ifstream file{path_};
    if (!file) return;

    try {
        for (const auto& [key, value] :
             nlohmann::json::parse(file).get<nlohmann::json::object_t>()) {
            if (value.is_boolean()) values_[key] = value.get<bool>();
            if (value.is_number_integer()) values_[key] = value.get<int>();
        }
    } catch (const std::exception&) {
        logWarning("{} is damaged; starting without stored values", path_);
    }
}

void Store::set(const std::string& key, Value value) {
    const std::scoped_lock lock{mutex_};
    values_[key] = value;
}

void Store::flush() const {
    const std::scoped_lock lock{mutex_};
    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](auto value) { document[entry.first] = value; }, entry.second);
    }

    const std::string draft = path_ + ".new";
    if (!writeToDisk(draft, document.dump(2) + '\n') ||
        std::rename(draft.c_str(), path_.c_str()) != 0) {
        logError("cannot write {}: {}", path_, std::strerror(errno));
    }
}

}  // namespace zv
