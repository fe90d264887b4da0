/*
 * Drives a scene tree through the stage to check boxes, drawing order, who gets a touch, and a
 * fade between scenes. A Listener layer turns input into a string, so one comparison checks which
 * events came, how many and in what order. Drawing is judged by the colour of single pixels.
 */
#include "engine/actions/actions.h"
#include "engine/nodes/menu.h"
#include "services/round_fade.h"
#include "support/stage.h"

namespace zv {
namespace {

// Writes v for touches that begin, ^ for touches that end, - for a set of moves and < for the back
// key. Only the latest set of moves is kept.
struct Listener : Layer {
    Listener() { touchEnabled = backKeyEnabled = true; }

    void touchesBegan(Touches /*touches*/) override { heard += 'v'; }
    void touchesEnded(Touches /*touches*/) override { heard += '^'; }
    void backKeyPressed() override { heard += '<'; }
    void touchesMoved(Touches touches) override {
        heard += '-';
        moved.assign(touches.begin(), touches.end());
    }

    std::string heard;
    std::vector<Touch> moved;
};

struct Scenes : Stage {
    Listener* listener = layer->add(std::make_shared<Listener>());
};

TEST_F(Scenes, BoxesFollowScaleTurnAndAnchor) {
    Sprite* square = layer->addSprite("square.png", {200, 300});
    square->anchor = {0, 0};
    // The 100 by 100 square spans x -200 to 0 and y 0 to 100 after scaling. A clockwise quarter
    // turn makes that x 0 to 100 and y 0 to 200, so the origin stays at the position.
    square->scale = {-2, 1};
    square->rotation = 90;
    EXPECT_THAT(square->box().origin, IsNear(Vec2(200, 300), 0.01));
    EXPECT_THAT(square->box().size, IsNear(Vec2(100, 200), 0.01));

    // At scale zero the box is a single point: it holds nothing, not even that point, but still
    // meets a box whose corner touches it.
    square->scale = {};
    const Rect beside{{100, 200}, {100, 100}};
    EXPECT_FALSE(square->box().holds({200, 300}));
    EXPECT_TRUE(beside.meets(square->box()));
    EXPECT_TRUE(beside.holds({200, 300}));

    layer->anchor = {0.5f, 1};
    layer->scale = {1, 0.5f};
    // Halved towards its top edge, the 768-high layer starts at 384.
    EXPECT_EQ(layer->box().origin, Vec2(0, 384));
}

TEST_F(Scenes, DrawOrderIsByZThenByArrival) {
    Sprite* parent = layer->addSprite("square.png", kCentre);
    // A negative z draws the child behind its own parent, so the white parent hides it.
    Sprite* red = parent->addSprite("square.png", {50, 50}, -1);
    red->tint = {255, 0, 0};
    EXPECT_EQ(shown(kCentre), kWhite);

    red->setZ(0);
    parent->addSprite("square.png", {50, 50})->tint = {0, 0, 255};
    EXPECT_EQ(shown(kCentre), Pixel(0, 0, 255, 255));
    // Setting the same z again counts as a new arrival and brings red in front of blue.
    red->setZ(0);
    EXPECT_EQ(shown(kCentre), Pixel(255, 0, 0, 255));
}

TEST_F(Scenes, TheTopmostLiveButtonKeepsItsFingerFromTheLayers) {
    std::string& heard = listener->heard;
    Menu* upper = layer->add(Menu::create(kCentre), 1);
    MenuItem* top = upper->addItem("square.png", [&](MenuItem&) { heard += 'T'; });
    Menu* lower = layer->add(Menu::create(kCentre));
    lower->addItem("square.png", [&](MenuItem&) { heard += 'L'; });

    game.tap(kCentre);
    // Ending off the button fires nothing, and the listener does not hear of the finger either.
    game.drag(kCentre, {0, 0}, 0.1);
    top->enabled = false;
    game.tap(kCentre);
    lower->enabled = false;
    game.tap(kCentre);
    top->enabled = true;
    // Hiding the menu takes its enabled button out of play as well.
    upper->visible = false;
    game.tap(kCentre);
    EXPECT_EQ(heard, "TLv^v^");
}

TEST_F(Scenes, AFrameHasOneMoveSetWithEveryFingerInOrder) {
    game.down({10, 10}, 5);
    game.down({20, 20}, 2);
    // Goes to the input without running a frame, so it merges with the next move: finger 2 goes
    // from 20 to 30, and 25 is never seen.
    director().input().move(2, {25, 25});
    game.move({30, 30}, 2);

    EXPECT_EQ(listener->heard, "vv-");
    // Finger 5 has not moved but is in the set, and comes first because it landed first.
    EXPECT_THAT(listener->moved, ElementsAre(FieldsAre(Vec2(10, 10), Vec2(10, 10), 5),
                                             FieldsAre(Vec2(30, 30), Vec2(20, 20), 2)));
}

TEST_F(Scenes, AFadeRunsBothScenesAndHoldsBackInput) {
    std::filesystem::copy_file(findAssetFolder() + "/CCTransitionRoundFade.png",
                               assetPath("CCTransitionRoundFade.png"));
    const auto next = std::make_shared<Listener>();
    Sprite* square = next->addSprite("square.png", kCentre);
    layer->run(moveTo(1, {100, 0}));
    square->run(rotateBy(1, 90));

    game.down({5, 5}, 1);
    director().replaceScene(CCTransitionRoundFade::create(1, Scene::holding(next)));
    // Neither this tap nor the back key may reach either listener during the fade.
    game.tap(kCentre);
    game.back();
    EXPECT_EQ(shown(kCentre), kBlack);
    game.wait(0.5);
    EXPECT_EQ(shown(kCentre), kWhite);
    EXPECT_NE(shown({5, 5}), kBlack);
    // Half a second alone gives 50 and 45 degrees; the frames run by the input above carry both
    // actions past that.
    EXPECT_GT(layer->position.x, 50);
    EXPECT_GT(square->rotation, 45);

    // The finger that stayed down through the fade is the next scene's, which sees it lift.
    game.wait(0.5);
    EXPECT_THAT(director().input().fingersDown(), ElementsAre(Field(&Touch::finger, 1)));
    game.up(1);
    game.tap(kCentre);
    EXPECT_EQ(listener->heard, "v");
    EXPECT_EQ(next->heard, "^v^");
    EXPECT_EQ(shown({5, 5}), kBlack);
}

}  // namespace
}  // namespace zv
