/*
 * Plays the lunch-making screen through simulated touches and checks what is heard, seen and left
 * behind. Nearly every test gets a fresh game from a shared fixture, plays itself forward to the
 * moment a named instruction is heard, and then drags or taps at fixed canvas points. Results are
 * read from the log of noted sounds and loops, from sprite positions and pictures, and from pixels
 * of a screenshot. Because play only moves forward, a test that visits several steps has to name
 * them in playing order. The waits belong to the checks, since many of them ask what has or has
 * not happened by a certain moment.
 */
#include "engine/skeleton/skeleton.h"
#include "shell/game_state.h"
#include "shell/host_notices.h"
#include "support/game.h"

namespace zv {
namespace {

// These are compared letter for letter with the clips the game notes, so the odd spellings and the
// spaces before the extension have to stay.
constexpr const char* kSauceStep = "PUT SOME SAUCE.mp3";
constexpr const char* kOmeletteStep = "TIME TO PLACE THE OMLETE.mp3";
constexpr const char* kKetchupStep = "ADD SOME TOMATO KETCHUP.mp3";
constexpr const char* kCheeseStep = "PLACE THE CHEESE SLICE.mp3";
constexpr const char* kOnionStep = "PUT ONION ON IT .mp3";
constexpr const char* kMeatStep = "PLACE SOME MEAT PIECES.mp3";
constexpr const char* kKnifeStep = "TIME TO CUT THE SANDWICH .mp3";
constexpr const char* kWrappingStep = "LET'S PACK THE SANDWICH NOW .mp3";
constexpr const char* kBagStep = "PACK EVERYTHING IN THE SCHOOL BAG .mp3";
constexpr const char* kBeeStep = "TAP ON THE BEES AND COLLECT SOME POINTS .mp3";
constexpr const char* kCupcakeStep = "YOU CAN ENJOY THE CUP CAKE NOW .mp3";

constexpr Vec2 kBread{262, 290};
constexpr Vec2 kBag{776, 230};
constexpr Vec2 kLever{868, 208};
// While a bottle is held, the sauce comes out this far down and left of the finger. To put sauce
// at {325, 400} the finger therefore goes to {525, 510}.
constexpr Vec2 kFingerFromNozzle{200, 110};

struct Lunch : Test {
    Game game{"Cooking"};

    /// Until this instruction is given, and all that comes with it has arrived.
    void playUpTo(const char* instruction) {
        // An instruction that was already heard costs no turn, only the closing wait, so calling
        // this for an earlier step does not go back to it. The limit of 300 turns keeps a stuck
        // game from looping for ever. The ASSERT leaves this helper only, and the calling test
        // then carries on to its own checks.
        for (int turns = 0; game.timesHeard(instruction) == 0; ++turns) {
            ASSERT_LT(turns, 300) << instruction;
            game.takeTurn();
        }
        game.wait(1.6);
    }

    // The lever stops 48 below its resting height, at y 160. The finger goes 58 down, to y 150, so
    // a pull that counts reaches the stop.
    void pullTheLever() { game.drag(kLever, {868, 150}, 0.2); }
    // The girl is the first skeleton found, and her face is read from index 1.
    std::string girlsAnimation() { return game.all<Skeleton>().front()->currentAnimation(1); }
};

/// How many pixels within 60 of a point have this colour.
int countNear(const Image& picture, Pixels centre, Pixel color) {
    // The window is a square of 121 by 121, or 14641 pixels, and a pixel counts when it is within
    // 4 of the colour. The limits in the tests are shares of that number: 2000 is about a seventh
    // of the window, and 20 leaves room for a few stray matches.
    int count = 0;
    for (int y = -60; y <= 60; ++y) {
        for (int x = -60; x <= 60; ++x) {
            count += Value(picture.at(centre + Pixels{x, y}), IsNear(color, 4)) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(Lunch, PlaysAllFifteenStepsWithTheirInstructionsInOrder) {
    const Names instructions{"IT'S TIME TO MAKE THE TIFFIN BOX.mp3",
                             "LET'S TOAST THE BREAD .mp3",
                             "SWITCH ON THE TOASTER .mp3",
                             kSauceStep,
                             kOmeletteStep,
                             kKetchupStep,
                             kCheeseStep,
                             kOnionStep,
                             kMeatStep,
                             "TIME TO PUT THE TOMATOES.mp3",
                             "PUT THE LATTUCE LEAF.mp3",
                             "PLACE ANOTHER TOAST ON IT .mp3",
                             kKnifeStep,
                             kWrappingStep,
                             kBagStep,
                             kBeeStep,
                             kCupcakeStep,
                             "HMM IT SEEMS TO BE VERY DELICIOUS .mp3",
                             "YO ALMOST READY FOR THE SCHOOL .mp3"};
    // The child does nothing at first, which gives the delayed line about the bread time to be
    // spoken. It is dropped when the slices are already in, as NothingIsSaidOfAStepAlreadyDone
    // shows.
    game.wait(5.5);
    game.finishScreen();
    game.wait(4);

    Names heard = game.noted("sound");
    // Praise and effects are removed, while order and repeats are kept. The comparison that
    // follows therefore fails on an instruction that is missing, said twice or out of turn.
    std::erase_if(heard, [&](const auto& clip) { return !Value(instructions, Contains(clip)); });
    EXPECT_EQ(heard, instructions);
    EXPECT_THAT(game.noted("loop"), ElementsAre("Egg on fry pan.mp3", "cry.mp3", "bee.mp3"));
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
    EXPECT_EQ(Level_No, 9);
    game.returnToMap();
}

TEST_F(Lunch, AnItemThatIsOnlyNudgedOrMissesItsTargetGoesHomeAndBringsThePanelBack) {
    struct Miss {
        const char* step;
        const char* picture;
        Vec2 drop;
    };
    game.wait(1.1);
    // The rows follow the order of play, because playUpTo cannot return to an earlier step. One
    // game serves them all, so each miss must also leave the lunch in a state that can be played
    // on.
    for (const auto& [step, picture, drop] : std::to_array<Miss>({
             {"IT'S TIME TO MAKE THE TIFFIN BOX.mp3", "CookingViewbread_2.png", {400, 600}},
             {kOmeletteStep, "SandwichView_spoon.png", {700, 250}},
             {kCheeseStep, "SandwichView_cheese.png", {800, 100}},
             {kMeatStep, "SandwichView_cucumber_1.png", {410, 214}},  // Another piece's spot.
             {kKnifeStep, "SandwichView_cut_spoon.png", {800, 650}},
             {kWrappingStep, "SandwichView_cut_bread_2.png", {700, 100}},
             {kBagStep, "SandwichView_banana.png", {500, 600}},
             {kCupcakeStep, "SandwichView_cupcake.png", {800, 100}},
         })) {
        SCOPED_TRACE(picture);
        playUpTo(step);
        const Sprite& item = game.sprite(picture);
        // A copy is needed here, since the reference to the item follows it as it is dragged.
        const Vec2 home = item.position;
        const int placed = game.timesHeard("put sound.mp3");

        game.down(home);
        // The grab starts with a move of only 3 pixels, and the slide then carries the item to a
        // point where it does not belong.
        game.move(home + Vec2{3, 0});
        game.slide(drop, 0.3);
        EXPECT_NE(item.position, home);
        // The panel is away for as long as the item is held, and it has to be back 0.6 seconds
        // after the release.
        EXPECT_FALSE(game.sees("Setting_setting.png"));
        game.up();
        game.wait(0.6);

        EXPECT_THAT(item.position, IsNear(home, 0.01));
        EXPECT_EQ(item.picture(), picture);
        EXPECT_EQ(game.timesHeard("put sound.mp3"), placed);
        EXPECT_TRUE(game.sees("Setting_setting.png"));
    }
}

TEST_F(Lunch, EachSauceAppearsWhereItIsRubbedAndNowhereElse) {
    constexpr Pixels kRubbed{325, 400};
    constexpr Pixels kUntouched{215, 250};
    // Mayonnaise comes first because its step precedes the ketchup's in the same game.
    for (const auto& [step, bottle, color] :
         {std::tuple{kSauceStep, "SandwichView_maionese.png", Pixel{255, 253, 242, 255}},
          std::tuple{kKetchupStep, "SandwichView_ketchup.png", Pixel{232, 65, 58, 255}}}) {
        SCOPED_TRACE(bottle);
        playUpTo(step);
        game.tap(bottle);
        // Tapping the bottle must spread nothing. This also shows that the colour is not there
        // beforehand, so the count after the drag comes from the rubbing.
        EXPECT_LT(countNear(game.shot(), kRubbed, color), 20);

        game.drag(game.where(bottle), Vec2{kRubbed} + kFingerFromNozzle, 0.3);
        game.wait(0.6);
        const Image picture = game.shot();
        EXPECT_GT(countNear(picture, kRubbed, color), 2000);
        // The two windows share no rows, 340 to 460 against 190 to 310, so sauce counted at one
        // point cannot be counted at the other.
        EXPECT_LT(countNear(picture, kUntouched, color), 20);
    }
}

TEST_F(Lunch, EachSauceAddsUpOverSeveralDragsFromNothing) {
    for (const auto& [step, bottle, next] :
         {std::tuple{kSauceStep, "SandwichView_maionese.png", kOmeletteStep},
          {kKetchupStep, "SandwichView_ketchup.png", kCheeseStep}}) {
        SCOPED_TRACE(bottle);
        playUpTo(step);
        // Less the finger's offset, the nozzle runs from {310, 490} to {370, 170} in the first
        // stroke and from {190, 470} to {220, 160} in the second, which is one stripe on each side
        // of the bread.
        for (const auto& [top, bottom] : {std::pair{Vec2{510, 600}, Vec2{570, 280}},
                                          std::pair{Vec2{390, 580}, Vec2{420, 270}}}) {
            // On the second pass this proves that the first stroke alone did not finish the step.
            // The bottle is let go in between, so the sauce already spread has to be remembered.
            EXPECT_EQ(game.timesHeard(next), 0);
            game.down(game.where(bottle));
            game.slide(top, 0.2);
            game.slide(bottom, 0.8);
            game.up();
            game.wait(0.6);
        }
        EXPECT_EQ(game.timesHeard(next), 1);
    }
}

TEST_F(Lunch, TheLeverWaitsForBothSlicesWhicheverGoesInFirst) {
    constexpr const char* kSwitchOn = "SWITCH ON THE TOASTER .mp3";
    constexpr std::array kPraise{"WOW .mp3", "AHA GOOD JOB.mp3", "AHA THAT'S NICE .mp3"};
    game.drag({230, 186}, {740, 270}, 0.3);  // The back slice, on top of the stack.
    game.wait(1);
    // With one slice in, the pull must do nothing: no toaster sound, and no instruction to switch
    // on. The single put sound belongs to the slice.
    pullTheLever();
    game.wait(1);
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
    EXPECT_EQ(game.timesHeard(kSwitchOn), 0);
    EXPECT_EQ(game.timesHeard("toster button tap to bread out.mp3"), 0);
    // Matches a pointer to a sprite at exactly this position. Several arrows may share the
    // picture, so the place tells which of them is showing.
    const auto standsAt = [](Vec2 place) { return Pointee(Field(&Sprite::position, place)); };
    EXPECT_THAT(game.sprites("Arrow.png"), Contains(standsAt({766, 303})));  // The empty slot.
    EXPECT_THAT(game.sprites("Arrow.png"), Not(Contains(standsAt({901, 222}))));

    game.drag({340, 177}, {766, 290}, 0.3);
    // One of the three praises, whichever it is, is spoken as soon as the second slice is in. The
    // instruction for the lever is checked only after a further 0.6 seconds.
    EXPECT_THAT(game.noted("sound"), Contains(AnyOfArray(kPraise)).Times(1));
    game.wait(0.6);
    EXPECT_EQ(game.timesHeard(kSwitchOn), 1);
    pullTheLever();
    game.wait(0.6);
    EXPECT_EQ(game.timesHeard("toster button tap to bread out.mp3"), 1);
    EXPECT_EQ(game.timesHeard(kSauceStep), 1);
}

TEST_F(Lunch, TheLeverWaitsForTheBackSliceAndThenFollowsTheFingerThatTookIt) {
    game.drag({340, 177}, {740, 270}, 0.3);
    pullTheLever();
    game.drag({230, 186}, {740, 270}, 0.3);
    game.wait(0.6);
    // The pull made before the back slice went in is not saved up, so the toaster is still waiting
    // for a new one.
    EXPECT_EQ(game.timesHeard("toster button tap to bread out.mp3"), 0);

    game.down(kLever);
    game.move({868, 160});
    game.move({868, 100});  // Below its slot.
    // The finger is at y 100 but the lever stays at 160, the end of its travel.
    EXPECT_EQ(game.sprite("CookingViewtoster_button.png").position, Vec2(868, 160));
    game.up();
    game.wait(0.6);
    // Both put sounds come from the slices. The lever adds none.
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 2);
    EXPECT_EQ(game.timesHeard(kSauceStep), 1);
}

TEST_F(Lunch, ASliceGoesIntoTheToasterWithItsFingerWhileAnotherHandRests) {
    // Finger 1 stays down through the whole drag, so the slice has to follow the finger that took
    // it and not be confused by the other.
    game.down({600, 720}, 1);
    game.drag({230, 186}, {740, 270}, 0.3);
    EXPECT_EQ(game.sprite("CookingViewbread_in_toster_1.png").scale, Vec2(1, 1));
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
}

// A tapped slice stays on the board and goes with no finger: a palm that lands on the table and
// moves brings nothing to itself, and while it rests the other hand takes a slice.
TEST_F(Lunch, ATappedSliceIsLeftAndAPalmOnTheTableTakesNothing) {
    const Sprite& tapped = game.sprite("CookingViewbread_2.png");
    const Vec2 home = tapped.position;
    game.tap(home);
    game.down({800, 60}, 1);
    game.slide({760, 90}, 0.3, 1);
    EXPECT_EQ(tapped.position, home);

    // The palm, finger 1, is still on the table during this drag. Lifting it afterwards must not
    // move the tapped slice either.
    game.drag({230, 186}, {740, 270}, 0.3);  // The back slice.
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
    game.up(1);
    EXPECT_EQ(tapped.position, home);
}

TEST_F(Lunch, ASliceOrAHalfIsTakenWhereItShowsThoughTheBoxOfTheOtherHoldsThePoint) {
    struct Case {
        const char* step;
        const char* shown;
        const char* other;
        Vec2 at;
    };
    // The first pair is on the board from the start and has no step to play up to, hence the null
    // pointer.
    for (const auto& [step, shown, other, at] :
         {Case{nullptr, "CookingViewbread_1.png", "CookingViewbread_2.png", {256, 134}},
          Case{kWrappingStep,
               "SandwichView_cut_bread_1.png",
               "SandwichView_cut_bread_2.png",
               {284, 372}}}) {
        SCOPED_TRACE(shown);
        if (step) playUpTo(step);
        Sprite& taken = game.sprite(shown);
        Sprite& left = game.sprite(other);
        // These three checks establish the case itself: the point is inside the other's box, but
        // only the wanted one is painted there. If the art or layout changes, the test stops here
        // instead of passing without testing anything.
        ASSERT_TRUE(left.box().holds(at));
        ASSERT_TRUE(left.isClearAt(at));
        ASSERT_FALSE(taken.isClearAt(at));

        const Vec2 home = taken.position;
        const Vec2 stays = left.position;
        game.down(at);
        game.move(at + Vec2{0, 40});
        EXPECT_NE(taken.position, home);
        EXPECT_EQ(left.position, stays);
        game.up();
        // Gives the piece time to travel back before the next case plays on.
        game.wait(1);
    }
}

TEST_F(Lunch, ASliceStillHeldWhenTheToastIsDoneLeavesNoTraceInThePacking) {
    game.drag({230, 186}, {740, 270}, 0.3);
    game.wait(0.6);
    pullTheLever();
    game.drag({340, 177}, {400, 400}, 0.7);
    playUpTo(kBagStep);

    // An arrow still on screen or a panel still hidden would mean that a grab had outlived the
    // toasting. Packing the banana then shows that a new item can be taken.
    EXPECT_FALSE(game.sees("Arrow.png"));
    EXPECT_TRUE(game.sees("Setting_setting.png"));
    game.drag(game.where("SandwichView_banana.png"), kBag, 0.3);
    game.wait(1);
    EXPECT_FALSE(game.sees("SandwichView_banana.png"));
}

TEST_F(Lunch, CheeseCaughtOnItsWayHomeStaysOnTheSandwich) {
    playUpTo(kCheeseStep);
    game.drag({750, 411}, {800, 380}, 0.1);
    // There is no wait between the drags, so the cheese is still travelling from {800, 380} when
    // it is taken again at {780, 390}. The unfinished journey home must not pull it off the bread
    // later, which is what the second of waiting would reveal.
    game.drag({780, 390}, kBread, 0.1);
    game.wait(1);
    EXPECT_EQ(game.sprite("SandwichView_cheese.png").position, Vec2(259, 328));
}

TEST_F(Lunch, OnionsCanBeLaidAgainWithoutCallingForMoreMeat) {
    playUpTo(kMeatStep);
    const int placed = game.timesHeard("put sound.mp3");
    // Both pieces are onions that already lie on the bread. Laying them again makes the put sound
    // twice, but must not count as finishing the onion step a second time.
    game.drag({317, 445}, kBread, 0.1);
    game.drag({208, 204}, kBread, 0.1);
    game.wait(1.5);

    EXPECT_EQ(game.timesHeard("put sound.mp3"), placed + 2);
    EXPECT_EQ(game.timesHeard(kMeatStep), 1);
}

TEST_F(Lunch, TheBagIsPackedInOrderAndLeavingThenStartsNoCryingOrBuzzing) {
    playUpTo(kBagStep);
    game.drag(game.where("SandwichView_milk.png"), kBag, 0.3);
    // Read straight after the release, with no time to travel back, so the milk did not follow the
    // finger at all. Its turn to be packed has not come.
    EXPECT_EQ(game.sprite("SandwichView_milk.png").position, Vec2(161, 152));

    while (game.sprite("SandwichView_milk.png").position.x < 500) game.takeTurn();
    game.wait(1.5);
    game.back();
    game.waitForScreen("Level_screen");
    // The first check covers loops that were started at any time, even briefly, and the second
    // covers what is still sounding on the map.
    EXPECT_THAT(game.noted("loop"), AllOf(Not(Contains("cry.mp3")), Not(Contains("bee.mp3"))));
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
}

TEST_F(Lunch, TheGirlCriesUntilTheBeesAreGoneAndEatsTheCupcakeOnce) {
    playUpTo(kBeeStep);
    EXPECT_EQ(girlsAnimation(), "Sad_Step_2");
    // The cupcake is offered while the bees are still there. The count of zero for the eating
    // sound further down shows that this was refused.
    game.drag({292, 194}, {490, 310}, 0.2);

    // A moment's smile at each bee, and back to tears while one is left: face and sound.
    for (const Vec2& bee : {Vec2{400, 213}, Vec2{155, 282}}) {
        game.tap(bee);
        // Samples the face every tenth of a second for 12 seconds and records only changes, so a
        // long smile is a single entry.
        Names faces{girlsAnimation()};
        for (int tenth = 0; tenth < 120; ++tenth) {
            game.wait(0.1);
            if (girlsAnimation() != faces.back()) faces.push_back(girlsAnimation());
        }
        // The smile may begin just after the tap or already be showing at the first sample, so the
        // list may or may not open with tears. Both ways end in tears, as bees remain.
        EXPECT_THAT(faces, AnyOf(ElementsAre("Sad_Step_2", "Happy", "Sad_Step_2"),
                                 ElementsAre("Happy", "Sad_Step_2")));
        EXPECT_THAT(game.loopsPlaying(), UnorderedElementsAre("cry.mp3", "bee.mp3"));
    }
    game.tap(Vec2{139, 124});
    // The last bee silences both loops at once, with no wait before the check.
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
    EXPECT_EQ(girlsAnimation(), "Happy");
    EXPECT_EQ(game.timesHeard("Girl_Eat.mp3"), 0);

    // The touch is lost, and another snatches at the cupcake as it goes down.
    game.down({292, 194});
    game.move({490, 310});
    game.cancel();
    game.down({489, 356});
    game.move({490, 330});
    EXPECT_EQ(girlsAnimation(), "Eat");
    // Two touches reach for the cupcake, but it is eaten once.
    EXPECT_EQ(game.timesHeard("Girl_Eat.mp3"), 1);
    EXPECT_TRUE(game.sees("Setting_menu.png"));
}

TEST_F(Lunch, TheCharactersKnowEveryAnimationThatChanceMayAskFor) {
    const std::vector<Skeleton*> cast = game.all<Skeleton>();
    // Names are compared exactly, and the two skeletons spell some of them differently, such as
    // "Idle_EB" and "Idle_Eb" or "Left" and "left". Further animations are allowed.
    EXPECT_THAT(cast.front()->animationNames(),
                IsSupersetOf({"Up", "Down", "Right", "Left", "Idle_EB", "Happy"}));
    EXPECT_THAT(cast.back()->animationNames(),
                IsSupersetOf({"Down", "Animation", "Idle_Eb", "Right", "Up", "left"}));
}

TEST_F(Lunch, TheSharePictureShowsTheLayerOnScreenUnsqueezedAndWithoutItsPanel) {
    const auto expectShared = [&](Pixels point, Pixel color) {
        // This argument brings the layer's height down to 0.8 while the panel's parent stays at 1.
        // The colours are looked up at points of the full-size layout, so a shared picture that
        // kept the squeeze would show something else there.
        AndroidJNI::ScaleMyView("79");
        game.wait(0.6);
        const Image picture = game.share();
        EXPECT_THAT(picture.at(point), IsNear(color, 4));
        EXPECT_EQ(countNear(picture, {80, 700}, {255, 145, 66, 255}), 0) << "the gear's orange";
        EXPECT_FLOAT_EQ(game.screen()->scale.y, 0.8f);
        EXPECT_EQ(game.panel()->parent()->scale.y, 1);
        // Asks for 99 again before returning, so that play can go on to the onion step and the
        // second picture.
        AndroidJNI::ScaleMyView("99");
        game.wait(0.6);
    };
    expectShared({640, 130}, {47, 181, 168, 255});  // The toaster.
    playUpTo(kOnionStep);
    expectShared({747, 220}, {255, 255, 255, 255});  // The plate.
}

TEST_F(Lunch, WhatLiesUnderTheTopToastStaysThere) {
    playUpTo(kKnifeStep);
    const Names before = game.noted("sound");
    const Sprite& onion = *game.sprites("SandwichView_onion_1.png").front();
    const Vec2 laid = onion.position;
    // The drag starts at a point where an onion could be taken at the meat step. With the top
    // toast on, it must bring no sound and no movement, and the hand must go on showing what to
    // do.
    game.drag({317, 445}, {600, 600}, 0.5);
    game.wait(1);
    EXPECT_EQ(game.noted("sound"), before);
    EXPECT_EQ(onion.position, laid);
    EXPECT_TRUE(game.sees("Hand_Indication.png"));
}

// A line that comes after a while is not said if the child has done what it asks for meanwhile,
// and it does not cut what is said of the step that she is at.
TEST(LunchVoice, NothingIsSaidOfAStepAlreadyDone) {
    Game game{HeadlessOptions{}};
    game.open("Cooking");
    game.wait(1.5);
    // The slices are in after about 1.5 + 0.5 + 0.3 + 0.5 = 2.8 seconds, before the line about the
    // bread is said. The 3 seconds that follow give a late line the chance to come out, so its
    // absence means something.
    game.drag({317, 177}, {760, 270}, 0.5);
    game.wait(0.3);
    game.drag({278, 186}, {740, 270}, 0.5);
    game.wait(3);
    EXPECT_EQ(game.timesHeard("SWITCH ON THE TOASTER .mp3"), 1);
    EXPECT_EQ(game.timesHeard("LET'S TOAST THE BREAD .mp3"), 0);
    EXPECT_THAT(game.noted("cut"), Not(Contains("SWITCH ON THE TOASTER .mp3")));
}

TEST_F(Lunch, TheCupcakeThatIsEatenAtOnceIsNotOfferedAfterwards) {
    playUpTo(kBeeStep);
    // No pause between the taps or before the cupcake, so she eats before the offer of it has been
    // spoken.
    for (const Vec2& bee : {Vec2{400, 213}, Vec2{155, 282}, Vec2{139, 124}}) game.tap(bee);
    game.drag({292, 194}, {490, 310}, 0.2);
    // Without the eating, the silence checked below would prove nothing, so the test stops here if
    // it fails.
    ASSERT_EQ(game.timesHeard("Girl_Eat.mp3"), 1);
    game.wait(4);
    EXPECT_EQ(game.timesHeard(kCupcakeStep), 0);
    EXPECT_THAT(game.noted("cut"), Not(Contains("HMM IT SEEMS TO BE VERY DELICIOUS .mp3")));
}

}  // namespace
}  // namespace zv
