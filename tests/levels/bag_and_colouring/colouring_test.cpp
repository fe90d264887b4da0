/*
 * Tests the colouring screen, where a cover hides each picture's colours and the brush wipes it
 * away. The tests paint with simulated fingers, then read the cover's alpha, the rendered frame
 * and the log of sounds, in which one clip marks a finished picture. Art places a picture's file
 * on the canvas, so that blankPlace can compare what should be coloured with what is still
 * covered. The finger and the brush tip are apart, so a test that aims at a point adds the offset
 * between them. Page turns need a wait, because a growing picture takes no press.
 */
#include <set>

#include "engine/nodes/render_target.h"
#include "levels/bag_and_colouring/check_points.h"
#include "shell/host_notices.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr const char* kBrush = "paintView_paint_brush.png";
constexpr const char* kNext = "setting_next.png";
constexpr const char* kPrevious = "setting_prev.png";
constexpr const char* kFinished = "particle 1.mp3";

constexpr Vec2 kBrushHome{799, 173};
// The finger's place minus the tip's: to paint at (590, 230) the finger goes to (720, 330).
constexpr Vec2 kTipToFinger{130, 100};
constexpr Pixel kPaper{255, 253, 247, 255};
constexpr Pixel kInk{74, 47, 58, 255};
constexpr Pixel kGinger{253, 195, 90, 255};

std::string colouredFile(int picture) {
    // The space before the number is part of the file name and must stay.
    return fmt::format("paintView_colour_tattoo_ {}.png", picture);
}

std::string outlineFile(int picture) {
    return fmt::format("paintView_white_tattoo_ {}.png", picture);
}

/// A picture's file, read at points of the canvas.
struct Art {
    Image image;
    // Puts the middle of the picture at (494, 392). It reads image.size, so image must stay
    // declared above it: members are initialised in the order of declaration.
    Pixels corner = Pixels{494, 392} - image.size / 2;

    explicit Art(const std::string& file) : image(Image::load(assetPath(file))) {}

    // Takes a point of the canvas. Partly transparent pixels do not count, so soft edges need no
    // paint.
    bool covers(Pixels point) const { return image.at(point - corner).a == 255; }
};

struct Colouring : Test {
    Game game{"Drawing_view"};

    Colouring() { game.wait(1.5); }

    void turnPage(const char* arrow) {
        // The wait outlasts the growth of the new picture, so calls can follow one another without
        // losing a press.
        game.tap(arrow);
        game.wait(1.2);
    }

    std::vector<int> picturesShown() const {
        // A list rather than one number, so that a second picture left on the page, or none at
        // all, fails the comparison.
        std::vector<int> shown;
        for (int picture = 1; picture <= kColouringPictures; ++picture) {
            if (game.sees(colouredFile(picture))) shown.push_back(picture);
        }
        return shown;
    }

    // Takes the first render target of the scene as the cover. Its alpha is 255 where it is
    // untouched and 0 where it is wiped.
    Image cover() const { return game.all<RenderTarget>().front()->read(); }

    /// Leaves the finger down.
    void paintTo(Vec2 tip) {
        // Picks the brush up where it is now, then brings the tip, not the finger, to the point.
        // What the tip crosses on its way is painted too.
        game.down(game.where(kBrush));
        game.slide(tip + kTipToFinger, 0.5);
    }

    /// A place of the picture that the child can see is still blank.
    std::optional<Vec2> blankPlace(const Art& art) const {
        const Image page = cover();
        // Checks every eighth pixel both ways and returns the first hit in row order. A half-wiped
        // pixel still counts as blank. An empty result means that the grid is clear, not that
        // every pixel between its points is.
        for (int y = 0; y < art.image.size.y; y += 8) {
            for (int x = 0; x < art.image.size.x; x += 8) {
                const Pixels point = art.corner + Pixels{x, y};
                if (art.covers(point) && page.at(point).a != 0) return point;
            }
        }
        return std::nullopt;
    }
};

TEST(ColouringLevel, PlaysFromTheMapThroughTenPicturesAndBack) {
    Game game{"Level_screen"};
    game.pickLevel(3);
    // Clips heard before the painting starts are left out of the count: the third picture is done
    // at onTheMap + 3.
    const int onTheMap = game.timesHeard(kFinished);
    for (int picture = 1; picture <= kColouringPictures; ++picture) {
        SCOPED_TRACE(picture);
        EXPECT_FALSE(game.isInvitedBack());
        // Each picture gets 15 seconds of the game's time. Without the limit, one that cannot be
        // finished would loop forever.
        for (const double end = game.now() + 15; game.timesHeard(kFinished) < onTheMap + picture;) {
            ASSERT_LT(game.now(), end) << "one scribble is not enough";
            game.takeTurn();
        }
        EXPECT_TRUE(game.sees(colouredFile(picture)));
    }
    EXPECT_EQ(game.timesHeard("TIME DO SOME PAINTING AND COLORING .mp3"), 1);
    game.waitUntil([&] { return game.isInvitedBack(); }, "the level list's pulse");
    game.returnToMap();
}

TEST_F(Colouring, AStrokeBringsOutColourUnderTheTipAndNowhereElse) {
    constexpr Pixels kHaunch{590, 230};
    constexpr Pixels kForehead{560, 545};
    EXPECT_EQ(game.shot().at(kHaunch), kPaper);

    game.wait(1.5);  // The brush has swung as far as it goes.
    paintTo(kHaunch);
    EXPECT_THAT(game.where("paintView_paint_brush_front.png"), IsNear(kHaunch, 0.01));
    // The arrows and the panel are away while the brush is held, and are back as soon as it is let
    // go.
    EXPECT_FALSE(game.sees(kNext) || game.sees(kPrevious) || game.sees("Setting_setting.png"));
    game.up();

    const Image shot = game.shot();
    EXPECT_EQ(shot.at(kHaunch), kGinger);
    EXPECT_EQ(shot.at(kForehead), kPaper);
    // The tip comes from the right and stops at x = 590, so this point shows that the stroke
    // reaches less than 40 units beyond it.
    EXPECT_EQ(shot.at(kHaunch + Pixels{-40, 0}), kPaper);
    EXPECT_EQ(cover().at(Vec2{kHaunch} + kTipToFinger).a, 255) << "wiped under the finger";
    EXPECT_TRUE(game.sees(kNext) && game.sees(kPrevious) && game.sees("Setting_setting.png"));
    EXPECT_EQ(game.sprite(kBrush).position, kBrushHome);
}

TEST_F(Colouring, ThePaintStaysUnderTheTipOnASqueezedScreen) {
    AndroidJNI::ScaleMyView("59");
    game.wait(0.6);
    game.down(game.where(kBrush));
    game.slide({720, 500}, 0.5);

    // The cover is read in the screen's own coordinates, which part from the canvas once the view
    // is squeezed, so the tip is converted first.
    const Vec2 tip = game.screen()->fromCanvas(game.where("paintView_paint_brush_front.png"));
    EXPECT_EQ(cover().at(tip).a, 0);
    // Without this a cover wiped all over would pass.
    EXPECT_EQ(cover().at(tip + Vec2{0, 50}).a, 255);
}

TEST_F(Colouring, OnlyTheBrushPaintsAndOnlyOnThePicture) {
    const Image whole = cover();
    // This finger crosses the picture but did not start on the brush.
    game.drag({500, 500}, {700, 400}, 0.5);
    // Now the brush is held, but its tip passes beside the picture, so not one pixel of the cover
    // may change.
    paintTo({820, 80});
    game.slide(Vec2{820, 500} + kTipToFinger, 0.5);
    game.up();
    EXPECT_TRUE(cover().pixels == whole.pixels);
    EXPECT_EQ(game.timesHeard("color paint.mp3"), 0);

    paintTo({500, 400});
    game.wait(1);
    const int heard = game.timesHeard("color paint.mp3");
    game.slide(Vec2{500, 550} + kTipToFinger, 2);
    // The sound repeats at intervals while the brush paints: two seconds add exactly three.
    EXPECT_EQ(game.timesHeard("color paint.mp3"), heard + 3);
}

TEST_F(Colouring, BrushingWhatLooksBlankFinishesEveryPicture) {
    // The page turns in the loop's step, after the finger is up, because the arrows are hidden
    // while the brush is held.
    for (int picture = 1; picture <= kColouringPictures; ++picture, turnPage(kNext)) {
        const Art art{colouredFile(picture)};
        Vec2 finger = kBrushHome;
        game.down(finger);
        while (game.timesHeard(kFinished) < picture) {
            // Until the clip is heard there must be a blank place left to brush, and once it is
            // heard there may be none.
            const std::optional<Vec2> blank = blankPlace(art);
            ASSERT_TRUE(blank) << "picture " << picture << " looks done and is not";
            // The exchange stores the new target and yields the old one as the start of the
            // stroke. Longer strokes take longer: 400 units need 0.05 + 0.2 = 0.25 seconds.
            const Vec2 from = std::exchange(finger, *blank + kTipToFinger);
            game.slide(finger, 0.05 + glm::distance(from, finger) / 2000);
        }
        EXPECT_FALSE(blankPlace(art));
        game.up();
    }
}

TEST_F(Colouring, TheArrowsPageWithoutWrappingAndAPictureComesBackBlank) {
    turnPage(kPrevious);
    EXPECT_THAT(picturesShown(), ElementsAre(1));
    game.takeTurn();
    ASSERT_EQ(game.timesHeard(kFinished), 1);
    // More paint on a finished picture must not finish it again.
    paintTo({500, 400});
    game.up();
    EXPECT_EQ(game.timesHeard(kFinished), 1);

    // Nine presses reach picture 10, and the tenth has nowhere to go.
    for (int presses = 0; presses < 10; ++presses) turnPage(kNext);
    EXPECT_THAT(picturesShown(), ElementsAre(10));
    EXPECT_EQ(game.sprite(kNext).opacity, 150);
    for (int presses = 0; presses < 9; ++presses) turnPage(kPrevious);
    // Nine turns forward and nine back. The two presses at the ends made no sound.
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 18);
    EXPECT_EQ(game.shot().at({590, 230}), kPaper);

    game.takeTurn();
    EXPECT_EQ(game.timesHeard(kFinished), 2);
    // Finishing the same picture twice sounds the clip twice, but does not bring the invitation.
    EXPECT_FALSE(game.isInvitedBack());
}

TEST_F(Colouring, ADoubleTapSkipsAPictureAndAGrowingOneTakesNoPress) {
    // Both quick taps count, from picture 1 to 3. The third tap comes while picture 3 still grows
    // and is dropped, or picture 4 would show.
    game.tap(kNext);
    game.tap(kNext);
    game.wait(0.5);
    game.tap(kNext);
    game.wait(1);

    EXPECT_THAT(picturesShown(), ElementsAre(3));
    EXPECT_EQ(game.sprite(kBrush).position, kBrushHome);
    EXPECT_EQ(game.sprite("paintView_paint_brush_front.png").tint, (Color{154, 252, 103}));
}

TEST_F(Colouring, AHandOnAHiddenArrowDoesNotTurnThePage) {
    paintTo({500, 400});
    // The first finger still holds the brush, so the arrow is hidden. Its place is still known,
    // but a second finger there must press nothing.
    game.down(game.where(kNext), 1);
    game.wait(1);
    EXPECT_THAT(picturesShown(), ElementsAre(1));
}

TEST_F(Colouring, TheSharePictureShowsThePaintAndNoArrows) {
    paintTo({590, 230});
    game.up();
    const Image shared = game.share();
    const Image room = Image::load(assetPath("paintView_Background.png"));

    EXPECT_EQ(shared.at({590, 230}), kGinger);
    for (const char* arrow : {kPrevious, kNext}) {
        // The background file is read at the same canvas point, so equal pixels mean that nothing
        // of the arrow was drawn there.
        const Pixels face = game.where(arrow) + Vec2{0, 25};
        EXPECT_EQ(shared.at(face), room.at(face));
        // Making the share picture must leave the arrows on the screen.
        EXPECT_TRUE(game.sees(arrow));
    }
}

TEST_F(Colouring, EveryOutlineIsItsPicturesInkAndNothingElse) {
    for (int picture = 1; picture <= kColouringPictures; ++picture) {
        SCOPED_TRACE(picture);
        const Image colours = Art{colouredFile(picture)}.image;
        const Image lines = Art{outlineFile(picture)}.image;
        // Pixels are compared by index, which means the same place only if both images have the
        // same size.
        ASSERT_EQ(lines.size, colours.size);

        int inked = 0;
        int strays = 0;
        for (std::size_t i = 0; i < lines.pixels.size(); ++i) {
            if (lines.pixels[i].a != 255) continue;
            ++inked;
            // Value runs the matcher as a plain condition, so strays are counted and reported
            // once, not pixel by pixel.
            strays += Value(colours.pixels[i], IsNear(kInk, 8)) ? 0 : 1;
        }
        // An empty outline would have no strays either.
        EXPECT_GT(inked, 5000);
        EXPECT_EQ(strays, 0);
    }
}

TEST_F(Colouring, TheCheckPointsLieOnTheShapes) {
    // Pins a list down by its length, the corners of the box round its points and five samples. Of
    // 53 points the middle one is points[26].
    struct List {
        std::size_t count;
        Vec2 low, high;
        std::array<Vec2, 5> firstThreeMiddleAndLast;
    };
    // clang-format off
    constexpr std::array<List, kColouringPictures> kLists{{
        { 53, {369, 160}, {694, 603}, {{{433, 520}, {456, 552}, {496, 581}, {405, 198}, {575, 550}}}},
        {200, {242, 203}, {768, 558}, {{{297, 316}, {452, 311}, {242, 491}, {708, 456}, {671, 328}}}},
        {199, {281, 193}, {762, 577}, {{{371, 504}, {402, 519}, {397, 339}, {478, 349}, {646, 430}}}},
        {217, {293, 169}, {723, 607}, {{{297, 521}, {316, 525}, {339, 524}, {678, 500}, {591, 406}}}},
        {163, {321, 160}, {637, 622}, {{{625, 622}, {609, 609}, {631, 606}, {445, 315}, {622, 619}}}},
        {191, {381, 138}, {677, 643}, {{{421, 594}, {432, 597}, {450, 606}, {491, 374}, {428, 160}}}},
        {284, {324, 138}, {754, 640}, {{{353, 565}, {361, 567}, {375, 573}, {527, 461}, {546, 231}}}},
        {217, {191, 225}, {822, 585}, {{{577, 578}, {616, 562}, {615, 542}, {528, 417}, {225, 280}}}},
        {132, {357, 148}, {646, 615}, {{{505, 603}, {524, 610}, {543, 615}, {579, 381}, {379, 343}}}},
        {256, {276, 170}, {740, 616}, {{{361, 563}, {357, 590}, {381, 603}, {673, 200}, {473, 388}}}},
    }};
    // clang-format on

    for (int picture = 1; const List& list : kLists) {
        SCOPED_TRACE(picture);
        const Art art{colouredFile(picture)};
        // Moves picture on for the next round, so the trace and the art above must use it first.
        const std::span<const Vec2> points = checkPointsOf(picture++);
        ASSERT_EQ(points.size(), list.count);
        EXPECT_THAT(
            list.firstThreeMiddleAndLast,
            ElementsAre(points[0], points[1], points[2], points[list.count / 2], points.back()));

        // Starts with no size at the first point. Starting at zero would drag the low corner
        // there.
        Rect range{points.front(), {}};
        std::set<std::pair<float, float>> seen;
        for (const Vec2& point : points) {
            range = range.joined({point, {}});
            EXPECT_TRUE(art.covers(point)) << PrintToString(point);
            // A repeated point makes emplace return false.
            EXPECT_TRUE(seen.emplace(point.x, point.y).second) << PrintToString(point);
        }
        EXPECT_EQ(range.origin, list.low);
        EXPECT_EQ(range.far(), list.high);
    }
}

TEST(ColouringByTwoHands, AThumbOnTheDimmedArrowLeavesTheBrushToTheFingerThatTakesIt) {
    Game game{HeadlessOptions{}};
    game.open("Drawing_view");
    game.wait(3);
    // The first finger rests on the arrow back, which has no page to turn to on the first picture,
    // and must not claim the brush.
    game.down({45, 383});
    game.down(kBrushHome, 1);
    game.move({760, 330}, 1);
    game.move({700, 550}, 1);
    // The brush follows the second finger exactly, which puts the tip at (570, 450).
    EXPECT_EQ(game.sprite(kBrush).position, Vec2(700, 550));
    EXPECT_EQ(game.timesHeard("color paint.mp3"), 1);
}

}  // namespace
}  // namespace zv
