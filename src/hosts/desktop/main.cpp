/*
 * Reads the options, checks the installation and runs the game in a window until that is closed,
 * turning an exception into a log line and exit status 1.
 */
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "hosts/desktop/desktop.h"

int main(int argc, char** argv) try {
    bool fullscreen = false;
    bool verbose = false;
    CLI::App options{"Zandorvy: a school day in nine levels, for small children.", "zandorvy"};
    options.set_version_flag("--version", "Zandorvy " ZANDORVY_VERSION);
    options.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 does too)");
    options.add_flag("--verbose", verbose, "Log what the game does");
    options.footer("Escape goes back. Ctrl-drag pinches and twists a sticker.");
    // Returns from main by itself on --help, --version or a bad option, before anything is checked
    // or opened.
    CLI11_PARSE(options, argc, argv);

    zv::setVerbose(verbose);
    if (!zv::checkInstall()) return 1;
    zv::Desktop{fullscreen}.run();
} catch (const std::exception& problem) {
    zv::logLine(zv::Severity::Error, problem.what());
    return 1;
}
