/*
 * Runs actions and timers on a node in a staged scene, then checks the state they leave after a
 * known stretch of game time. Time passes in frames of 1/60 second through game.wait() and
 * game.step(), or in one long step through director(), and the exact counts and positions expected
 * below rest on that.
 */
#include "engine/actions/actions.h"

#include "services/extra_actions.h"
#include "support/stage.h"

namespace zv {
namespace {

struct Actions : Stage {
    Sprite* node = layer->addSprite("square.png", {});
};

TEST_F(Actions, EveryEasingHasItsShapeAndEndsExactlyOnItsTarget) {
    struct Case {
        TweenPtr (*ease)(TweenPtr);
        float halfway;
    };
    // At half time a rate of 2 gives 0.5² = 0.25 easing in, so 25 of 100, and √0.5 easing out, so
    // 70.7. The back easings overshoot at one end.
    const Case cases[]{
        {[](TweenPtr t) { return t; }, 50},
        {[](TweenPtr t) { return easeIn(std::move(t), 2); }, 25},
        {[](TweenPtr t) { return easeOut(std::move(t), 2); }, 70.7f},
        {[](TweenPtr t) { return easeInOut(std::move(t), 0.5f); }, 50},
        {backIn, -8.8f},
        {backOut, 108.8f},
        {bounceOut, 76.6f},
        {[](TweenPtr t) { return elasticOut(std::move(t), 0.5f); }, 96.9f},
    };
    for (const auto& [ease, halfway] : cases) {
        node->run(ease(moveTo(1, {100, 0.3f})));
        node->position = {};  // It starts from where the node is when it starts.
        game.wait(0.5);
        EXPECT_NEAR(node->position.x, halfway, 0.1);
        game.wait(0.5);
        EXPECT_EQ(node->position, Vec2(100, 0.3f));
        EXPECT_EQ(node->runningActions(), 0);
    }
}

TEST_F(Actions, AFadeRoundsDown) {
    node->opacity = 254;
    node->run(fadeTo(0.5f, 255));
    game.wait(29.0 / 60);
    EXPECT_EQ(node->opacity, 254);
    game.step();
    EXPECT_EQ(node->opacity, 255);
}

TEST_F(Actions, ALongFrameSkipsNoStepAndPassesTheRestOn) {
    std::string order;
    const auto note = [&](char step) { return call([&order, step] { order += step; }); };
    node->run(sequence(note('a'), together(delay(1), sequence(delay(2), note('b'))),
                       repeat(2, sequence(delay(0.5f), note('c'))), moveTo(1, {100, 0})));
    // The longer branch ends with b at 2 s, c follows at 2.5 and 3 s, and the 0.25 s left over
    // takes the move a quarter of its way.
    director().step(3.25);
    EXPECT_EQ(order, "abcc");
    EXPECT_FLOAT_EQ(node->position.x, 25);
}

TEST_F(Actions, EndlessRepeatsNeitherHangNorDrift) {
    int rounds = 0;
    node->run(forever(delay(0)));
    node->run(repeat(4294967295, show()));
    node->run(repeat(4294967295, sequence(delay(0.07f), call([&] { ++rounds; }))));
    game.wait(700.05);
    // 10000 rounds of 0.07 s fill 700 s. If each round lost the rest of its last frame, it would
    // take 5 frames and only about 8400 would fit.
    EXPECT_EQ(rounds, 10000);
    EXPECT_EQ(node->runningActions(), 3);
}

TEST_F(Actions, ACallbackMayStopItsActionOrRemoveItsNode) {
    int reached = 0;
    const auto count = [&] { return call([&] { ++reached; }); };
    node->run(forever(together(call([&] { node->stopActions(); }), count()), count()));
    node->run(count());
    game.step();
    node->run(sequence(removeSelf(), count()));
    game.wait(0.1);
    EXPECT_EQ(reached, 0);
    EXPECT_THAT(layer->children(), IsEmpty());
}

TEST_F(Actions, AClipIsCutWhenItsActionEndsOrIsStopped) {
    for (const bool isStoppedEarly : {false, true}) {
        auto clip = std::make_unique<CCSoundAction>("level screen.mp3", 1);
        // The reference stays good after the move below, since only the pointer changes hands, but
        // it must not be used once the action is destroyed.
        const CCSoundAction& watched = *clip;
        node->run(sequence(CCZorderChange::create(7), std::move(clip), delay(5)));
        game.wait(0.5);
        const EffectId id = watched.getID();
        EXPECT_TRUE(audio().isPlaying(id));
        isStoppedEarly ? node->stopActions() : game.wait(0.5);
        EXPECT_FALSE(audio().isPlaying(id));
        EXPECT_EQ(node->z(), 7);
    }
}

struct Alarm : Node {
    void ring() { ++rings; }
    void snooze() {
        ring();
        after(0, &Alarm::snooze);
    }

    int rings = 0;
};

TEST_F(Actions, TimersWaitForTheSceneAndKeepTheirFirstDueTime) {
    const auto alarm = std::make_shared<Alarm>();
    alarm->after(1, &Alarm::ring);
    game.wait(2);
    layer->add(alarm);
    game.wait(0.5);
    alarm->after(10, &Alarm::ring);
    game.wait(29.0 / 60);
    EXPECT_EQ(alarm->rings, 0);
    game.step();
    EXPECT_EQ(alarm->rings, 1);

    alarm->every(2, &Alarm::ring, 0.5f);
    game.wait(20);
    // Ten rings at 0.5, 2.5 and so on to 18.5 s join the first one. A timer left over from
    // after(10) would make it 12.
    EXPECT_EQ(alarm->rings, 11);

    alarm->cancel(&Alarm::ring);
    alarm->snooze();
    game.wait(1);
    // One direct ring and one in each of 60 frames add 61 to 11, so after(0) waits for the next
    // frame.
    EXPECT_EQ(alarm->rings, 72);
}

}  // namespace
}  // namespace zv
