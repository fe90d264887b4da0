#include "hosts/desktop/desktop.h"

#include "hosts/desktop/share_sheet.h"
#include "support/stage.h"

namespace zv {
namespace {

TEST(Letterbox, IsTheLargestFourByThreeAreaInTheMiddle) {
    EXPECT_THAT(letterbox({1920, 1080}), FieldsAre(Vec2(240, 0), Vec2(1440, 1080)));
    EXPECT_THAT(letterbox({400, 900}), FieldsAre(Vec2(0, 300), Vec2(400, 300)));
}

struct Fingers : Layer {
    void touchesBegan(Touches /*touches*/) override { ++down; }
    void touchesEnded(Touches /*touches*/) override { --down; }
    void touchesMoved(Touches touches) override { moved.assign(touches.begin(), touches.end()); }

    int down = 0;
    std::vector<Touch> moved;
};

using OnTheDesktop = Stage;

TEST_F(OnTheDesktop, ASecondFingerCountsOnlyOnceTheGameAsksForIt) {
    Fingers* fingers = layer->add(std::make_shared<Fingers>());
    fingers->touchEnabled = true;
    Pointer pointer{director().input(), [](Vec2 place) { return place * kCanvas; }};
    const auto send = [&](Uint32 type, int x = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) event.motion.x = x;
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
            event.button.x = x;
            event.button.button = SDL_BUTTON_LEFT;
        }
        pointer.handle(event, kCanvas);
        game.step();
    };

    SDL_SetModState(KMOD_LCTRL);
    send(SDL_MOUSEBUTTONDOWN, 500);
    send(SDL_FINGERDOWN);
    EXPECT_EQ(fingers->down, 1);
    send(SDL_FINGERUP);
    send(SDL_MOUSEBUTTONUP);

    pointer.multiTouch = true;
    send(SDL_MOUSEBUTTONDOWN, 500);
    send(SDL_MOUSEMOTION, 560);
    EXPECT_THAT(fingers->moved, ElementsAre(Field(&Touch::location, Vec2(560, 0)),
                                            Field(&Touch::location, Vec2(440, 0))));
    send(SDL_MOUSEBUTTONUP);
    EXPECT_EQ(fingers->down, 0);
    SDL_SetModState(KMOD_NONE);
}

TEST_F(OnTheDesktop, SharingKeepsEveryPictureInTheUsersOwnFolder) {
    setenv("HOME", assets.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", assets.path().c_str(), 1);
    write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");

    const auto first = keepInPictures(assetPath("square.png"));
    const auto second = keepInPictures(assetPath("square.png"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_THAT(second->string(), StartsWith(assetPath("Bilder/Zandorvy 2")));
    EXPECT_EQ(Image::load(*second).size, Pixels(100, 100));
}

}  // namespace
}  // namespace zv
