/*
 * Loads a JSON object into two maps and writes one of them back. Booleans and numbers that fit an
 * int go to values_, the rest stay as JSON text in unheld_, and a key is in at most one of the
 * two. The constructor reads the file once; after that json() and set() work in memory under the
 * mutex, and flush() writes to the disk.
 */
#include "engine/platform/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace zv {
namespace {

using File = Handle<std::FILE, std::fclose>;

/// Opening does not wait, as it would on a named pipe until the other end is opened too.
File openWithoutWaiting(const std::string& path, bool forWriting = false) {
    constexpr int kReadable = 0666;  // Less the user's mask, as for any file the game writes.
    const int descriptor =
        forWriting
            ? open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, kReadable)
            : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    File file{fdopen(descriptor, forWriting ? "w" : "r")};
    // fdopen takes the descriptor over only if it succeeds; otherwise it must be closed here.
    if (!file) close(descriptor);
    return file;
}

/// What stands in the place of the file, for a warning.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

bool fitsAnInt(const nlohmann::json& value) {
    // Unsigned numbers also count as integers, so they are tested first: read as signed,
    // 18446744073709551615 would become -1 and seem to fit. 3000000000 is refused here, and 1.0
    // below.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

bool writeToDisk(const std::string& path, const std::string& text) {
    const File file = openWithoutWaiting(path, true);
    // fflush passes the text on to the system, fsync to the disk. flush() renames only after both,
    // so that a draft cut short never takes the file's place.
    return file && std::fputs(text.c_str(), file.get()) >= 0 && std::fflush(file.get()) == 0 &&
           fsync(fileno(file.get())) == 0;
}

}  // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    const File file = openWithoutWaiting(path_);
    struct stat status {};
    if (!file) {
        // A socket cannot be opened at all, and neither can a file that may not be read. Nothing
        // there at all is a first start.
        const int problem = errno;
        // stat may set errno anew, hence the copy above.
        if (stat(path_.c_str(), &status) != 0) return;
        if (!S_ISREG(status.st_mode)) {
            logWarning("{} is {}, not a file; starting without stored values", path_,
                       kindOf(status.st_mode));
        } else {
            logWarning("cannot read {}: {}; starting without stored values", path_,
                       std::strerror(problem));
        }
        return;
    }
    // Asks about the file that was opened, not the path, which may lead to another one by now.
    if (fstat(fileno(file.get()), &status) != 0) return;
    if (!S_ISREG(status.st_mode)) {
        logWarning("{} is {}, not a file; starting without stored values", path_,
                   kindOf(status.st_mode));
        return;
    }

    try {
        // Parsing ends, and get refuses anything but an object, before the first value is stored,
        // so a damaged file leaves both maps empty. get returns a copy, which the loop keeps
        // alive.
        for (const auto& [key, value] :
             nlohmann::json::parse(file.get()).get<nlohmann::json::object_t>()) {
            if (value.is_boolean()) {
                values_[key] = value.get<bool>();
            } else if (fitsAnInt(value)) {
                values_[key] = value.get<int>();
            } else {
                unheld_[key] = value.dump();
            }
        }
    } catch (const std::exception&) {
        logWarning("{} is damaged; starting without stored values", path_);
    }
}

std::optional<std::string> Store::json(const std::string& key) const {
    const std::scoped_lock lock{mutex_};
    if (const auto held = values_.find(key); held != values_.end()) {
        return std::visit([](auto value) { return nlohmann::json(value).dump(); }, held->second);
    }
    const auto other = unheld_.find(key);
    return other == unheld_.end() ? std::nullopt : std::optional{other->second};
}

void Store::set(const std::string& key, Value value) {
    const std::scoped_lock lock{mutex_};
    values_[key] = value;
    unheld_.erase(key);
}

void Store::flush() const {
    // Held through the write, so that two threads cannot fill the same draft at once.
    const std::scoped_lock lock{mutex_};
    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](auto value) { document[entry.first] = value; }, entry.second);
    }

    // Beside the file, because rename replaces in one step only within a file system. If the draft
    // fails, the old file stays as it was.
    const std::string draft = path_ + ".new";
    if (!writeToDisk(draft, document.dump(2) + '\n')) {
        logError("cannot write {}: {}", draft, std::strerror(errno));
    } else if (std::rename(draft.c_str(), path_.c_str()) != 0) {
        logError("cannot write {}: {}", path_, std::strerror(errno));
    }
}

}  // namespace zv
