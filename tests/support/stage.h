// An empty scene to try the engine on, with assets that the test writes itself.
#pragma once

#include <filesystem>
#include <fstream>

#include "hosts/window/gl_window.h"
#include "support/game.h"

namespace zv {

inline constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

struct Stage : Test {
    Stage() {
        director().replaceScene(Scene::holding(layer));
        game.step();
        game.events.clear();
    }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream{assets.path() + '/' + name, std::ios::binary} << text;
    }

    /// As the eye sees it: the screen has no alpha.
    Pixel shown(Pixels at) {
        Pixel pixel = game.shot().at(at);
        pixel.a = 255;
        return pixel;
    }

    static HeadlessOptions furnish(const TemporaryFolder& folder) {
        for (const char* name : {"splash_tovaluk.png", "particle_sparkle.png", "system.ttf",
                                 "level screen.mp3", kSpokenLineList}) {
            std::filesystem::copy_file(findAssetFolder() + '/' + name, folder.path() + '/' + name);
        }
        Image square{{100, 100}};
        square.pixels.assign(square.pixels.size(), kWhite);
        square.save(folder.path() + "/square.png");
        return {.assetFolder = folder.path()};
    }

    TemporaryFolder assets;
    Player game{furnish(assets)};
    std::shared_ptr<Layer> layer = Layer::create();
};

}  // namespace zv
