// Plays the game from a script and prints what it does. README.md lists the commands.

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "hosts/headless/headless.h"
#include "shell/host_notices.h"

namespace zv {
namespace {

// The process's exit status: 0, 1 or 2. Exceptions that reach the end of main also give
// kAssetMissing.
enum ExitCode { kPlayed, kAssetMissing, kBadScript };

/// The words of one command. Each reader throws `std::invalid_argument` if its word is not there.
class Words {
public:
    // Without a '#', find gives npos and the whole line is kept.
    explicit Words(const std::string& line) : words_(line.substr(0, line.find('#'))) {}

    // Skips blanks first, so trailing ones do not count as another word.
    bool atEnd() { return (words_ >> std::ws).eof(); }

    std::string word() { return read<std::string>("a word"); }
    // Braces read x before y; the arguments of an ordinary call could be read in either order.
    Vec2 point() { return {read<float>("x"), read<float>("y")}; }
    // Only a missing word gives the default: one that is no number still throws.
    int numberOr(int absent) { return atEnd() ? absent : read<int>("a whole number"); }

    double seconds() {
        const auto time = read<double>("seconds");
        if (time < 0) throw std::invalid_argument{"time cannot go back"};
        return time;
    }

    std::string rest() {
        // At least one word is needed, and each run of blanks becomes one space.
        std::string text = word();
        while (!atEnd()) text += ' ' + word();
        return text;
    }

private:
    template <class T>
    T read(const char* what) {
        T value{};
        // Reading stops where the value does: from "1.5" an int takes 1 and leaves ".5", which
        // play then reports as too many words.
        if (!(words_ >> value)) throw std::invalid_argument{fmt::format("expected {}", what)};
        return value;
    }

    std::istringstream words_;
};

// Takes only the words that its command needs, and leaves play to refuse what remains.
void obey(Headless& game, Words& words) {
    const std::string command = words.word();
    if (command == "wait") return game.wait(words.seconds());
    if (command == "up") return game.up(words.numberOr(0));
    if (command == "tap") return game.tap(words.point());
    if (command == "back") return game.back();
    if (command == "squeeze") return AndroidJNI::ScaleMyView(words.rest().c_str());
    if (command == "monkey") return game.monkey(words.seconds());
    if (command == "down" || command == "move") {
        const Vec2 point = words.point();
        const int finger = words.numberOr(0);
        return command == "down" ? game.down(point, finger) : game.move(point, finger);
    }
    if (command == "drag") {
        // Read into variables first, since call arguments have no fixed order.
        const Vec2 from = words.point();
        const Vec2 to = words.point();
        return game.drag(from, to, words.seconds());
    }
    if (command == "open") {
        const std::string screen = words.word();
        return game.open(screen, words.numberOr(1));
    }
    if (command != "shot") throw std::invalid_argument{"there is no command " + command};
    if (!game.shot().save(words.rest())) throw std::invalid_argument{"the shot was not written"};
}

ExitCode play(Headless& game, std::istream& script) {
    ExitCode result = kPlayed;
    const auto printTrace = [&] {
        // Taking the events out leaves the list empty, so each is printed once.
        for (const auto& [seconds, kind, value] : std::exchange(game.events, {})) {
            fmt::print("{:.2f} {} {}\n", seconds, kind, value);
            // The script goes on after a missing asset; only the final result remembers it.
            if (kind == "missing") result = kAssetMissing;
        }
    };

    // Shows what starting the game brought about, before any command.
    printTrace();
    int number = 1;
    for (std::string line; std::getline(script, line); ++number, printTrace()) {
        try {
            Words words{line};
            // Blank lines and those with only a comment end here, but still count in the line
            // number.
            if (!words.atEnd()) obey(game, words);
            // This comes after the command has run: "back 1" goes back, and then fails.
            if (!words.atEnd()) throw std::invalid_argument{"too many words"};
        } catch (const std::invalid_argument& problem) {
            logError("line {}: {}: {}", number, line, problem.what());
            return kBadScript;
        }
    }
    return result;
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) try {
    zv::HeadlessOptions launch;
    std::string scriptFile;
    CLI::App options{"Plays Zandorvy from a script, without a window, and prints what it does."};
    options.add_option("--seed", launch.seed, "For all that is random");
    options.add_option("--language", launch.language, "The device's two-letter code");
    options.add_option("--data-dir", launch.dataFolder, "For the store and the share picture")
        ->check(CLI::ExistingDirectory);
    options.add_option("script", scriptFile, "Standard input if left out")
        ->check(CLI::ExistingFile);
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& problem) {
        // CLI11 throws for --help as well; exit prints the text and gives 0 for it, which is no
        // bad script.
        return options.exit(problem) == 0 ? zv::kPlayed : zv::kBadScript;
    }

    zv::Headless game{launch};
    std::ifstream script{scriptFile};
    // With no file named, the stream above was never opened and standard input is read in its
    // place.
    return zv::play(game, scriptFile.empty() ? std::cin : script);
} catch (const std::exception& problem) {
    zv::logLine(zv::Severity::Error, problem.what());
    return zv::kAssetMissing;
}
