/*
 * Bakes a folder of sources into the game's assets, or draws a single SVG sheet as a PNG. A bake
 * plans the jobs of all sources, drops those whose outputs still have the right stamp and size,
 * removes stale files, runs the remaining jobs on several threads and writes the list of assets.
 * The stamps are kept beside the output folder, in a file with its name and .stamps added. A
 * problem while planning ends the bake, whereas a job that fails is reported and the others go on;
 * both make the exit code 1.
 */
#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/platform/files.h"
#include "sheets.h"
#include "system.h"

namespace zv::bake {
namespace {

namespace fs = std::filesystem;

/// For each baked file, a hash of what it was made from.
using Stamps = std::map<std::string, std::string>;

/// For each baked file, its size in bytes.
using Sizes = std::map<std::string, std::uintmax_t>;

// The version is part of what is hashed, so raising it makes outputs stale even where no source
// has changed.
std::string stampOf(const Job& job) {
    return fmt::format("{:x}", std::hash<std::string>{}(BAKE_VERSION + job.input));
}

Jobs plan(Sheets& sheets, const Path& file, const Path& sources) {
    const std::string name = file.filename();
    if (name.ends_with(".svg")) return planPictures(sheets, file);
    if (name.ends_with(".skeleton.json")) return planSkeleton(sheets, file, sources);
    if (name.ends_with(".plist")) return planParticles(file);
    if (name.ends_with(".sounds")) return planSounds(file);
    if (name == "voice.txt") return planVoice(file);
    if (name == "fonts.txt") return planFonts(file);
    // Files of other kinds may lie among the sources: they give no jobs and no error.
    return {};
}

Jobs planAll(const Path& sources) {
    Sheets sheets;
    Jobs jobs;
    // Outputs are known by name alone, whatever folder their source is in, so two sources that
    // make the same name are refused.
    std::map<std::string, Path> sourceOf;
    // The set sorts the paths, which keeps the order of the jobs and the wording of a clash
    // independent of how the file system lists them.
    for (const Path& file : std::set<Path>{fs::recursive_directory_iterator{sources}, {}}) {
        try {
            for (Job& job : plan(sheets, file, sources)) {
                for (const std::string& output : job.outputs) {
                    if (output == kAssetList) fail("{} is the name of the list of assets", output);
                    const auto [first, isNew] = sourceOf.emplace(output, file);
                    if (!isNew) fail("{} is also made by {}", output, first->second.string());
                }
                jobs.push_back(std::move(job));
            }
        } catch (const std::exception& problem) {
            fail("{}: {}", file.string(), problem.what());
        }
    }
    return jobs;
}

Stamps readStamps(const Path& file) {
    Stamps stamps;
    // Without a stamp file nothing counts as fresh, and all is baked.
    for (const std::string& line : fs::exists(file) ? readLines(file) : Words{}) {
        if (const Words row = split(line, "\t"); row.size() == 2) stamps[row[1]] = row[0];
    }
    return stamps;
}

void writeStamps(const Path& file, const Stamps& stamps) {
    std::string text;
    for (const auto& [output, stamp] : stamps) text += fmt::format("{}\t{}\n", stamp, output);
    writeFile(file, text);
}

/// The game checks its folder against this list at start.
Sizes readList(const Path& folder) {
    Sizes sizes;
    std::ifstream list{folder / kAssetList};
    for (std::string line; std::getline(list, line);) {
        if (const auto file = parseListed(line)) sizes[file->name] = file->size;
    }
    return sizes;
}

void writeList(const Path& folder, const Stamps& stamps) {
    std::string text;
    for (const auto& [output, stamp] : stamps) {
        if (output.find('\n') != std::string::npos) fail("{} has a line break in its name", output);
        text += fmt::format("{} {}\n", fs::file_size(folder / output), output);
    }
    // The same list is not written again, so that an install sees nothing new.
    if (!fs::exists(folder / kAssetList) || readFile(folder / kAssetList) != text)
        writeFile(folder / kAssetList, text);
}

/// Runs them on all cores, and stamps those that succeed.
bool runJobs(const Jobs& jobs, const Path& folder, Stamps& stamps) {
    std::atomic<std::size_t> next = 0;
    // Guards the stamps, allWell and the error output. The jobs need no lock, since next++ gives
    // each index to one worker only.
    std::mutex mutex;
    bool allWell = true;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            try {
                job.make(folder);
                const std::scoped_lock lock{mutex};
                // Reached only when make did not throw, so a failed job leaves no stamp and is
                // tried again by the next bake.
                for (const std::string& output : job.outputs) stamps[output] = stampOf(job);
            } catch (const std::exception& problem) {
                const std::scoped_lock lock{mutex};
                fmt::print(stderr, "{}: {}: {}\n", job.source.string(), job.outputs[0],
                           problem.what());
                allWell = false;
            }
        }
    };

    // hardware_concurrency may give 0 where the number is unknown, and without a worker no job
    // would run.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) worker = std::jthread{work};
    // Destroying a jthread joins it, so allWell and the stamps are final before they are read.
    workers.clear();
    return allWell;
}

bool bake(const Path& sources, const Path& folder) {
    const Path stampFile = folder.string() + ".stamps";
    Jobs jobs = planAll(sources);
    Stamps before = readStamps(stampFile);
    const Sizes listed = readList(folder);
    Stamps stamps;
    // A file that is not of the size in the list was damaged after it was baked.
    const auto isWhole = [&](const std::string& output) {
        // With an error code, file_size reports a missing file instead of throwing. A file that
        // the list does not name is judged by its presence alone.
        std::error_code missing;
        const std::uintmax_t size = fs::file_size(folder / output, missing);
        return !missing && (!listed.contains(output) || listed.at(output) == size);
    };
    std::erase_if(jobs, [&](const Job& job) {
        const std::string stamp = stampOf(job);
        const bool isFresh = std::ranges::all_of(job.outputs, [&](const std::string& output) {
            // An output without a stamp gets an empty one here, which equals no real stamp, so its
            // job is run.
            return before[output] == stamp && isWhole(output);
        });
        for (const std::string& output : isFresh ? job.outputs : Words{}) stamps[output] = stamp;
        return isFresh;
    });

    // What is stale goes first, so that a bake that is cut short leaves nothing wrongly stamped.
    fs::create_directories(folder);
    // The old stamps also name outputs that no source makes any more, so those files go too.
    for (const auto& [output, stamp] : before) {
        if (!stamps.contains(output)) fs::remove(folder / output);
    }
    writeStamps(stampFile, stamps);

    bool allWell = true;
    if (!jobs.empty()) {
        fmt::print("baking {} assets\n", jobs.size());
        allWell = runJobs(jobs, folder, stamps);
        writeStamps(stampFile, stamps);
    }
    // Made from the stamps, so the output of a failed job is not listed.
    writeList(folder, stamps);
    return allWell;
}

}  // namespace
}  // namespace zv::bake

int main(int argc, char** argv) try {
    using namespace zv::bake;

    Path from, to;
    CLI::App options{"Bakes a folder of sources into the game's assets, or draws one sheet whole."};
    options.add_option("from", from, "The assets folder, or an SVG sheet")->required();
    options.add_option("to", to, "The folder to bake into, or the PNG to draw")->required();
    CLI11_PARSE(options, argc, argv);

    if (from.extension() != ".svg") return bake(from, to) ? 0 : 1;
    const Picture sheet = Sheets{}.whole(from);
    // Reaching the end of main returns 0, so a drawn sheet counts as success.
    drawPng({{sheet, 0, 0}}, sheet.width, sheet.height, to);
} catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    return 1;
}
