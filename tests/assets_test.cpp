// The baked assets as a whole.

#include <SDL_mixer.h>

#include <filesystem>

#include "engine/nodes/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "hosts/window/gl_window.h"
#include "support/game.h"

namespace zv {
namespace {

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

}  // namespace
}  // namespace zv
