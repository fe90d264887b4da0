/*
 * Checks that a temporary folder is deleted even when its process ends through exit, which runs no
 * destructors of local objects.
 */
#include "hosts/headless/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/game.h"

namespace zv {
namespace {

TEST(TemporaryFolder, GoesWithAProcessThatExitsWithoutUnwinding) {
    const TemporaryFolder temporary;
    const std::string before = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    // The child process inherits this, so its folder is made inside temporary, where the parent
    // can look for leftovers.
    setenv("TMPDIR", temporary.path().c_str(), 1);
    EXPECT_EXIT(
        {
            const TemporaryFolder folder;
            std::ofstream{folder.path() + "/store.json"} << "{}";
            std::exit(0);
        },
        ExitedWithCode(0), "");
    before.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", before.c_str(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

}  // namespace
}  // namespace zv
