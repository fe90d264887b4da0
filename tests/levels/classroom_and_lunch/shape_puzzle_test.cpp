/*
 * Plays the shape puzzle with simulated touches and checks where the pieces come to rest, what can
 * be seen and which sounds were asked for. Most tests open a picture, take the layout from
 * puzzlePieces and read the live sprites through puzzlePiece. The layout counts from zero and the
 * sprites from one, so piece 7 belongs to rows[6]. While it is dragged a piece rides 80 units
 * higher than the finger, which is why the moves aim 80 below a piece's home. Trial grips and
 * earlier drags must settle before the next touch.
 */
#include "players/shape_puzzle.h"

#include "engine/nodes/particle_system.h"
#include "levels/classroom_and_lunch/puzzle_pictures.h"
#include "services/particle_setup.h"
#include "shell/game_state.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr const char* kPuzzle = "View4_Shape_Puzzle";
constexpr const char* kInstruction = "IT'S PUZZLE TIME NOW.mp3";
constexpr const char* kBravo = "WOW YOU SOLVE THE PUZZLES BRAVO .mp3";
// These are picture numbers as Game and puzzlePieces take them, counted from one.
constexpr int kShip = 2;
constexpr int kRocket = 3;
constexpr int kRobot = 4;
constexpr int kFlower = 6;
constexpr int kDancer = 7;
// These are the spoken refusals. The effect "wrong put.mp3" is counted apart from them.
constexpr std::array kRefusals{"INCORRECT .mp3", "NO .mp3", "WRONG .mp3"};

/// Whether the piece follows a finger that goes down at `grip`. It has gone back afterwards.
bool isTakenAt(Game& game, const Sprite& piece, Vec2 grip) {
    game.down(grip);
    game.move(grip);  // A trembling tap solves nothing.
    game.move({1000, 20});
    // With the finger at (1000, 20), a held piece is 80 higher, at exactly (1000, 100). A piece
    // that was not taken is still where it waited.
    const bool follows = piece.position == Vec2{1000, 100};
    game.up();
    // Callers press again straight away, so the piece's way back must be over by then.
    game.wait(0.55);
    return follows;
}

/// Where two pieces overlap, one of these grips is on this one alone. Gives the first that is.
Vec2 gripOf(Game& game, const Sprite& piece, Vec2 start) {
    for (const Vec2& offCentre : {Vec2{0, 0}, Vec2{25, 0}, Vec2{0, -25}}) {
        if (isTakenAt(game, piece, start + offCentre)) return offCentre;
    }
    // This marks the test as failed without ending it, and the caller goes on with a zero offset.
    ADD_FAILURE() << "the piece cannot be taken where it waits";
    return {};
}

void solvePicture(Game& game) {
    // The count is compared with its value on entry, so the function also works for later pictures
    // in the same game.
    for (const int solved = game.timesHeard(kBravo); game.timesHeard(kBravo) == solved;) {
        // The limit is on the game's clock itself, not on the time since entry, so pictures solved
        // in one game share it. Without it a piece that never fits would keep the loop going for
        // ever.
        if (game.now() > 1000) throw Stuck{"the picture cannot be finished"};
        game.takeTurn();
    }
    game.waitForTouch();
}

TEST(ShapePuzzle, PlaysAllTenPicturesToTheMapThoughNextIsTappedTwice) {
    Game game{kPuzzle};
    for (int picture = 1; picture <= 10; ++picture) {
        ASSERT_TRUE(game.sees(fmt::format("View4_Shape_{}.png", picture)));
        solvePicture(game);
        if (picture == 10) break;

        EXPECT_FALSE(game.isInvitedBack());
        game.tap("setting_next.png");
        game.wait(0.2);
        // The second tap must neither skip a picture, which the next round's ASSERT_TRUE would
        // show, nor sound the button again, which would push the total below past nine for Next.
        game.tap("setting_next.png");
        game.wait(1.2);
        game.waitForTouch();
    }

    EXPECT_TRUE(game.isInvitedBack());
    EXPECT_FALSE(game.sees("setting_next.png"));
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 98);
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 98 + 9 + 1);  // Pieces, Next and the gear.
    EXPECT_EQ(game.timesHeard(kInstruction), 1);
    game.returnToMap();
}

TEST(ShapePuzzle, EveryPieceCanBeTakenWhereItWaitsAndGoesBackFromEmptySpace) {
    for (int picture = 1; picture <= kPuzzlePictures; ++picture) {
        Game game{kPuzzle, picture};
        // The number runs beside the row and is raised only when the sprite is fetched, after the
        // trace has used it.
        for (int number = 1; const PuzzlePiece& row : puzzlePieces(picture)) {
            SCOPED_TRACE(fmt::format("picture {}, piece {}", picture, number));
            const Sprite& piece = puzzlePiece(game, number++);
            // The shorter side counts: a piece of 200 by 55 would fail.
            EXPECT_THAT(piece.size(),
                        Truly([](Vec2 size) { return std::min(size.x, size.y) >= 60; }));

            EXPECT_NO_FATAL_FAILURE(gripOf(game, piece, row.start));
            EXPECT_THAT(piece.position, IsNear(row.start, 0.01));
            EXPECT_EQ(piece.z(), 20);
        }
    }
}

TEST(ShapePuzzle, ATouchTakesThePieceThatShowsUnderItThoughOtherBoxesHoldThePoint) {
    struct Case {
        int picture;
        int piece;
    };
    // The anchor hull lies on the porthole hull. The others lie where a box that is clear there
    // covers their middles.
    for (const auto [picture, number] : {Case{kShip, 7}, {kShip, 1}, {kRobot, 6}, {kDancer, 3}}) {
        SCOPED_TRACE(fmt::format("picture {}, piece {}", picture, number));
        Game game{kPuzzle, picture};
        const Vec2 middle = puzzlePieces(picture)[number - 1].start;
        // The piece's own box is counted too, so two means that at least one other box covers the
        // point. With one, the touch would have nothing to choose between.
        int covering = 0;
        for (int other = 1; other <= std::ssize(puzzlePieces(picture)); ++other)
            covering += puzzlePiece(game, other).box().holds(middle) ? 1 : 0;
        ASSERT_GE(covering, 2) << "no other box holds its middle";

        EXPECT_TRUE(isTakenAt(game, puzzlePiece(game, number), middle));
    }
}

TEST(ShapePuzzle, NothingIsSaidOnTheWayHomeOverOtherPlaces) {
    int crossings = 0;  // Drags that pass over a place that the piece does not fit.
    for (int picture = 1; picture <= kPuzzlePictures; ++picture) {
        Game game{kPuzzle, picture};
        const auto rows = puzzlePieces(picture);
        const auto refusals = [&] {
            return std::ranges::count_if(game.noted("sound"), [](const std::string& clip) {
                return clip == "wrong put.mp3" ||
                       std::ranges::find(kRefusals, clip) != kRefusals.end();
            });
        };
        for (int number = 1; const PuzzlePiece& row : rows) {
            SCOPED_TRACE(fmt::format("picture {}, piece {}", picture, number));
            const Sprite& piece = puzzlePiece(game, number++);
            // This is read before gripOf, so its trial drags must pass without a refusal as well.
            const auto refusedBefore = refusals();
            bool crosses = false;
            game.down(row.start + gripOf(game, piece, row.start));
            // The finger goes in thirtieths towards the point 80 below home, and is halfway at
            // step 15. The walk ends early once the piece's box holds its own home.
            for (int step = 1; step <= 30 && !piece.box().holds(row.home); ++step) {
                game.move(glm::mix(row.start, row.home - Vec2{0, 80}, step / 30.0f));
                // Places with the same match value are left out, since the piece fits those too.
                // Once set, the flag stays set, so a drag counts once however many places it
                // crosses.
                crosses |= std::ranges::any_of(rows, [&](const PuzzlePiece& other) {
                    return other.match != row.match && piece.box().holds(other.home);
                });
            }
            EXPECT_EQ(refusals(), refusedBefore);
            game.up();
            game.wait(0.55);
            crossings += crosses ? 1 : 0;
        }
    }
    // Silence proves something only if enough drags really passed over a wrong place.
    EXPECT_GT(crossings, 10);
}

TEST(ShapePuzzle, WrongPlacesAreRefusedOncePerDrag) {
    Game game{kPuzzle, kFlower};
    const auto rows = puzzlePieces(kFlower);
    for (int drags = 1; drags <= 2; ++drags) {
        game.down(rows[8].start);  // A leaf, across three petals' places.
        for (int petal = 0; petal < 3; ++petal) game.move(rows[petal].home - Vec2{0, 80});
        EXPECT_FALSE(game.sees("Setting_setting.png"));
        game.up();
        game.wait(0.55);

        EXPECT_TRUE(game.sees("Setting_setting.png"));
        // Each drag visits three wrong places but adds one refusal, so the count is 1 after the
        // first drag and 2 after the second.
        EXPECT_EQ(game.timesHeard("wrong put.mp3"), drags);
    }
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 0);
}

TEST(ShapePuzzle, APetalFitsAnyFreePetalsPlaceAndStaysThere) {
    Game game{kPuzzle, kFlower};
    const auto rows = puzzlePieces(kFlower);
    const Vec2 place = rows[4].home;
    // The first petal takes the fifth petal's place. The second finds it filled and is sent back
    // with the one refusal. The third drag grips the placed petal itself, which must not come
    // loose.
    for (const Vec2& grip : {rows[0].start, rows[1].start, place}) {
        game.down(grip);
        // The petal arrives 10 to the left of the place and 10 above it, so the exact position
        // checked below shows that it was drawn in.
        game.move(place - Vec2{10, 70});
        game.up();
        game.wait(0.55);
    }

    EXPECT_EQ(puzzlePiece(game, 1).position, place);
    EXPECT_THAT(puzzlePiece(game, 2).position, IsNear(rows[1].start, 0.01));
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 1);
}

TEST(ShapePuzzle, APieceFitsAtOnceWhereItsBoxHoldsAnothersPlaceBesideItsOwn) {
    Game game{kPuzzle, kRocket};
    const auto rows = puzzlePieces(kRocket);
    for (const int number : {2, 7}) {  // The body and the flame.
        const PuzzlePiece& row = rows[number - 1];
        game.down(row.start);
        game.move(row.start);
        game.move(row.home - Vec2{0, 80});
        const Sprite& piece = puzzlePiece(game, number);
        // The finger is still down here, so the piece was placed by the move and not by the
        // release.
        EXPECT_EQ(piece.position, row.home);
        // This confirms that the case is a real one: at home the box also holds a place that the
        // piece does not fit.
        EXPECT_TRUE(std::ranges::any_of(rows, [&](const PuzzlePiece& other) {
            return other.match != row.match && piece.box().holds(other.home);
        }));
        game.up();
        game.wait(0.55);
    }

    EXPECT_EQ(game.timesHeard("put sound.mp3"), 2);
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);
}

TEST(ShapePuzzle, TheLastPieceBringsOneBigBurstInPlaceOfItsSmallOne) {
    Game game{kPuzzle};
    solvePicture(game);

    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 5);
    EXPECT_THAT(game.all<ParticleSystem>(), Contains(Property(&ParticleSystem::plist, kBigBurst)));
}

TEST(ShapePuzzle, BackDuringTheNextSquashStartsAgainAtTheFirstPicture) {
    Game game{kPuzzle, 3};
    solvePicture(game);
    game.tap("setting_next.png");
    game.wait(0.8);
    game.back();
    game.pickLevel(6);

    // The game was opened at picture 3 and Next was under way, so neither that picture nor the one
    // after it may be remembered.
    EXPECT_TRUE(game.sees("View4_Shape_1.png"));
}

// A finger that stays on the piece it placed, or a thumb that rests on a piece at the screen's
// edge, holds nothing, and the next piece goes with the finger that takes it.
TEST(ShapePuzzle, AFingerThatRestsOnAPieceGivesTheNextToTheFingerThatTakesIt) {
    struct Case {
        const char* rest;
        Vec2 landing;
        Vec2 to;
        int placed;
    };
    // In the first case the cone rides to (569, 440) and is placed while the finger stays. In the
    // second the finger never moves, so nothing is placed.
    for (const auto& [rest, landing, to, placed] :
         {Case{"on the cone it placed", {114, 438}, {569, 360}, 1},
          Case{"on the cone at the edge", {15, 440}, {15, 440}, 0}}) {
        SCOPED_TRACE(rest);
        Game game{HeadlessOptions{}};
        game.open(kPuzzle);
        game.wait(2.2);
        const Sprite& cone = puzzlePiece(game, 1);
        ASSERT_TRUE(cone.boxOnCanvas().holds(landing));
        game.down(landing);
        game.move(to);
        ASSERT_EQ(game.timesHeard("put sound.mp3"), placed);
        const Vec2 coneAt = cone.position;

        game.wait(0.7);
        // The second finger, number 1, brings its piece to (338, 441) while the first is still
        // down. The cone must not move, and the count rises by one: to 2 in the first case, to 1
        // in the second.
        game.down({872, 367}, 1);
        game.move({500, 380}, 1);
        game.move({338, 361}, 1);
        game.up(1);
        EXPECT_EQ(cone.position, coneAt);
        game.up();
        EXPECT_EQ(game.timesHeard("put sound.mp3"), placed + 1);
        EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);
    }
}

// Before it has travelled ten units a touch is a tap, which lifts no piece, and holds none to be
// refused where its box already covers another's place, as the dancer's head does where it waits.
TEST(ShapePuzzle, ATapLiftsNoPieceAndOnlyADragDoes) {
    struct Case {
        int picture;
        int piece;
    };
    for (const auto [picture, number] : {Case{9, 14}, Case{kDancer, 5}}) {
        SCOPED_TRACE(fmt::format("picture {}, piece {}", picture, number));
        Game game{HeadlessOptions{}};
        game.open(kPuzzle, picture);
        game.wait(2.2);
        const Sprite& piece = puzzlePiece(game, number);
        const Vec2 start = piece.position;
        game.down(start);
        game.move(start + Vec2{4, 1});
        EXPECT_EQ(piece.position, start);
        game.up();
        // The second's wait gives a late movement or refusal time to show in the checks below.
        game.wait(1);
        EXPECT_EQ(piece.position, start);
        EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);
        EXPECT_THAT(game.noted("sound"), Not(Contains(AnyOfArray(kRefusals))));

        game.down(start);
        game.move(start + Vec2{0, 9});
        EXPECT_EQ(piece.position, start);
        // Nine units were still a tap, and exactly ten are a drag. The piece then jumps to 80
        // above the finger, which makes 90 above its start.
        game.move(start + Vec2{0, 10});
        EXPECT_EQ(piece.position, start + Vec2(0, 90));
    }
}

}  // namespace
}  // namespace zv
