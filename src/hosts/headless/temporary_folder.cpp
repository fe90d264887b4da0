#include "hosts/headless/temporary_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace zv {
namespace {

/// A folder that exists now. A signal's handler reads it, so its path is written out beforehand.
struct Kept {
    std::atomic<const char*> path{nullptr};
    std::atomic<pid_t> owner{0};  ///< A process forked from the owner leaves the folder alone.
};

// A folder that finds no place free still goes with its object.
std::array<Kept, 8> kept{};

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

void keep(const char* path) {
    for (Kept& folder : kept) {
        const char* free = nullptr;
        if (!folder.path.compare_exchange_strong(free, path)) continue;
        folder.owner = getpid();
        return;
    }
}

void forget(const char* path) {
    for (Kept& folder : kept) {
        const char* mine = path;
        folder.path.compare_exchange_strong(mine, nullptr);
    }
}

const char* pathIfOurs(const Kept& folder) {
    const char* path = folder.path;
    return folder.owner == getpid() ? path : nullptr;
}

/// In system calls alone, since a signal can come in the middle of anything. The game makes no
/// folders inside its own, and unlinking "." and ".." fails harmlessly.
void removeFiles(const char* path) {
    if (const int folder = open(path, O_RDONLY | O_DIRECTORY); folder >= 0) {
        alignas(dirent64) std::array<char, 4096> entries;
        for (ssize_t size = 0; (size = getdents64(folder, entries.data(), entries.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + at);
                unlinkat(folder, entry->d_name, 0);
                at += entry->d_reclen;
            }
        }
        close(folder);
    }
    rmdir(path);
}

/// The signal's own action is back as this begins, and ends the process once this returns.
void removeAllAndEnd(int signal) {
    for (const Kept& folder : kept) {
        if (const char* path = pathIfOurs(folder)) removeFiles(path);
    }
    std::raise(signal);
}

/// exit() destroys no object on the stack.
void removeAllOnExit() {
    for (const Kept& folder : kept) {
        std::error_code ignored;
        if (const char* path = pathIfOurs(folder)) std::filesystem::remove_all(path, ignored);
    }
}

/// A signal that is ignored, as under nohup, or that another has taken, is left as it is.
bool removeAllAtTheEnd() {
    std::atexit(removeAllOnExit);
    struct sigaction removing {};
    removing.sa_handler = removeAllAndEnd;
    removing.sa_flags = SA_RESETHAND;
    sigemptyset(&removing.sa_mask);
    for (const int signal : kEndingSignals) sigaddset(&removing.sa_mask, signal);
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler == SIG_DFL) sigaction(signal, &removing, nullptr);
    }
    return true;
}

}  // namespace

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "zandorvy-XXXXXX") {
    [[maybe_unused]] static const bool isWatching = removeAllAtTheEnd();
    // Kept before it is made, so that no signal can come between.
    keep(path_.c_str());
    if (!mkdtemp(path_.data())) {
        forget(path_.c_str());
        throw std::runtime_error{"cannot make a temporary folder"};
    }
}

TemporaryFolder::~TemporaryFolder() {
    forget(path_.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zv
