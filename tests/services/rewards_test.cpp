/*
 * Checks two effects in a launched game: a second burst request replaces the first one's kind but
 * keeps its time, and the hint hand ends its trips in view at its start.
 */
#include "engine/nodes/particle_system.h"
#include "services/hint_animation.h"
#include "services/particle_setup.h"
#include "support/game.h"

namespace zv {
namespace {

TEST(Bursts, TwoQuickRequestsGiveTheSecondKindAtTheFirstTime) {
    Game game{"Level_screen"};
    ParticleSetup* bursts = game.screen()->add(ParticleSetup::create());
    bursts->ResetParticle(false, {10, 10}, 0.1f);
    bursts->ResetParticle(true, {20, 20}, 1);
    // The second request asked for 1 s, so a burst seen at 0.1 s kept the first one's time.
    game.wait(0.1);
    ASSERT_THAT(game.all<ParticleSystem>(), ElementsAre(Field(&Node::position, kTopCentre)));
    game.wait(2);
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 1);
}

TEST(Hints, TheHandMakesItsTripsAndThenStays) {
    Game game{"Level_screen"};
    HintAnimation* hint = game.screen()->add(HintAnimation::create());
    hint->TwoWayHintAnimation(1, {100, 100}, {300, 100}, 2, 1);
    game.wait(0.9);
    EXPECT_FALSE(Player::sees(*hint->handSprite));
    game.wait(3.1);
    EXPECT_THAT(hint->handSprite->position, IsNear(Vec2(300, 100), 0.1));
    game.wait(5);
    EXPECT_EQ(hint->handSprite->position, Vec2(100, 100));
    EXPECT_TRUE(Player::sees(*hint->handSprite));
}

}  // namespace
}  // namespace zv
