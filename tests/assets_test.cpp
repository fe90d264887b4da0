// The baked assets as a whole.

#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>

#include "engine/nodes/particle_system.h"
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton.h"
#include "hosts/window/gl_window.h"
#include "support/captured_log.h"
#include "support/game.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSamplesPerSecond = 32000;

std::vector<std::filesystem::path> baked(const char* extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator{findAssetFolder()}) {
        if (file.path().extension() == extension) files.push_back(file.path().filename());
    }
    EXPECT_THAT(files, Not(IsEmpty()));
    return files;
}

std::vector<Sint16> samplesOf(const std::string& file) {
    const Handle<Mix_Chunk, Mix_FreeChunk> clip{Mix_LoadWAV(assetPath(file).c_str())};
    if (!clip) return {};
    const auto* first = reinterpret_cast<const Sint16*>(clip->abuf);
    return {first, first + clip->alen / 2};
}

TEST(Assets, EveryPictureSkeletonAndParticleSystemLoads) {
    Game game;
    for (const auto& file : baked(".png"))
        EXPECT_NO_THROW(Image::load(assetPath(file.string()))) << file;
    for (const auto& file : baked(".plist")) ParticleSystem::create(file);
    for (const auto& file : baked(".atlas")) {
        EXPECT_FALSE(Skeleton::create(file.stem().string() + ".json", file)->box().empty()) << file;
    }
}

TEST(Assets, EverySoundCanBeHeardAndNoneIsClipped) {
    Game game;
    for (const auto& file : baked(".mp3")) {
        int peak = 0;
        for (const int sample : samplesOf(file)) peak = std::max(peak, std::abs(sample));
        EXPECT_THAT(peak, AllOf(Gt(2000), Lt(32767))) << file;
    }
}

TEST(Assets, TheTunesAreWholeBarsLongAndSoLoopWithoutAGap) {
    Game game;
    EXPECT_EQ(samplesOf("main screen.mp3").size(), 32 * kSamplesPerSecond);
    EXPECT_EQ(samplesOf("level screen.mp3").size(), 60 * kSamplesPerSecond);
}

TEST(Assets, TheBakeListsEveryFileItMadeAndTheFolderMatchesTheList) {
    EXPECT_EQ(assetFolderProblem(findAssetFolder()), "");

    std::set<std::string> listed;
    std::ifstream list{findAssetFolder() + '/' + kAssetList};
    for (std::string line; std::getline(list, line);) listed.insert(parseListed(line).value().name);
    std::set<std::string> baked;
    for (const auto& file : fs::directory_iterator{findAssetFolder()})
        baked.insert(file.path().filename());
    baked.erase(kAssetList);
    EXPECT_EQ(listed, baked);
}

/// A few baked files whose names hold blanks, brackets and apostrophes, or differ only in case,
/// with the lines of the bake's list for them.
struct SmallInstall {
    static constexpr std::array kNames{"AHA THAT'S NICE .mp3", "MathView_number_ (1).png",
                                       "Tap Button.mp3", "tap button.mp3"};

    SmallInstall() {
        std::ifstream baked{findAssetFolder() + '/' + kAssetList};
        std::ofstream list{file(kAssetList)};
        for (std::string line; std::getline(baked, line);) {
            const std::string name = parseListed(line).value().name;
            if (std::ranges::find(kNames, name) == kNames.end()) continue;
            fs::copy_file(findAssetFolder() + '/' + name, file(name));
            list << line << '\n';
        }
    }

    std::string file(const std::string& name) const { return folder.path() + '/' + name; }
    void cut(const std::string& name) const {
        fs::resize_file(file(name), fs::file_size(file(name)) / 2);
    }
    void remove(const std::string& name) const { fs::remove(file(name)); }
    void removeAll() const {
        for (const char* name : kNames) remove(name);
    }

    TemporaryFolder folder;
};

TEST(AnInstall, WhatIsMissingOrOfTheWrongSizeIsToldWithItsFolderItsCountAndTheFirstNames) {
    using Install = const SmallInstall&;
    const struct {
        std::function<void(Install)> damage;
        const char* told;
    } cases[] = {
        {[](Install) {}, ""},
        {[](Install files) { files.remove("tap button.mp3"); },
         R"(1 of the 4 files in {} is missing or damaged ("tap button.mp3"))"},
        {[](Install files) { files.cut("AHA THAT'S NICE .mp3"); },
         R"(1 of the 4 files in {} is missing or damaged ("AHA THAT'S NICE .mp3"))"},
        {[](Install files) {
             files.cut("MathView_number_ (1).png");
             files.remove("Tap Button.mp3");
         },
         R"(2 of the 4 files in {} are missing or damaged ("MathView_number_ (1).png" and "Tap Button.mp3"))"},
        {[](Install files) { files.removeAll(); },
         R"(4 of the 4 files in {} are missing or damaged ("AHA THAT'S NICE .mp3", "MathView_number_ (1).png", "Tap Button.mp3" and 1 more))"},
        {[](Install files) {
             std::ofstream{files.file(kAssetList), std::ios::app} << "twelve a.png\n";
         },
         "the list of the files in {} is damaged"},
        {[](Install files) {
             files.removeAll();
             files.remove(kAssetList);
         },
         "the folder {} is empty"},
    };
    for (const auto& [damage, told] : cases) {
        const SmallInstall files;
        damage(files);
        EXPECT_EQ(assetFolderProblem(files.folder.path()),
                  fmt::format(fmt::runtime(told), files.folder.path()));
    }
}

TEST(AnInstall, WithoutAListIsOnlyWarnedOf) {
    const CapturedLog log;
    const SmallInstall files;
    files.remove(kAssetList);
    EXPECT_EQ(assetFolderProblem(files.folder.path()), "");
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr(files.folder.path() + " has no contents.txt")));
}

}  // namespace
}  // namespace zv
