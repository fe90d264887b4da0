/*
 * Checks the maths board's fifteen questions against a table of what each should show, and then
 * its tiles, arrow and tappable objects one by one. The digits, signs and animated objects on
 * screen are collected into one list sorted from left to right, which is turned back into text for
 * comparison or drawn figure by figure to look for overlaps. Most tests open the board directly at
 * a question by its number, counted from 1. Tiles and arrow are tried both when they should answer
 * and when they should not, and the tally of sounds tells the two apart.
 */
#include <set>

#include "engine/nodes/label.h"
#include "engine/nodes/render_target.h"
#include "engine/skeleton/skeleton.h"
#include "shell/game_state.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr const char* kBoard = "View7_Math_View";
// Tapped by position and not by picture, so that the tap can also be made on the last board, where
// there is no arrow.
constexpr Vec2 kArrow{750, 650};

// What one board should show. The equation is empty on boards that only ask for the objects to be
// counted.
struct Lesson {
    std::string equation;
    std::string objects;  // From left to right, an "o" for each.
    std::string skeleton;
    int answer;
};

// Question n is entry n - 1. The first ten come in pairs, a sum and then the same total to count,
// and the last five take away: "3-2=?" shows three objects, a minus and two more, and its answer
// is 1.
const std::vector<Lesson> kLessons{
    {"1+1=?", "o+o", "beetroot.json", 2},  {"", "oo", "beetroot.json", 2},
    {"2+1=?", "oo+o", "book.json", 3},     {"", "ooo", "book.json", 3},
    {"2+2=?", "oo+oo", "carrot.json", 4},  {"", "oooo", "carrot.json", 4},
    {"3+2=?", "ooo+oo", "pan.json", 5},    {"", "ooooo", "pan.json", 5},
    {"4+1=?", "oooo+o", "teeth.json", 5},  {"", "ooooo", "teeth.json", 5},
    {"2-1=?", "oo-o", "mouse.json", 1},    {"3-1=?", "ooo-o", "pineapple.json", 2},
    {"4-1=?", "oooo-o", "radio.json", 3},  {"3-2=?", "ooo-oo", "telephone.json", 1},
    {"5-1=?", "ooooo-o", "snail.json", 4},
};

std::string tile(int number) { return fmt::format("MathView_number_ ({}).png", number); }

// The numbers come in rising order, whatever their places on the screen.
std::vector<int> tilesOffered(const Game& game) {
    std::vector<int> numbers;
    for (int number = 1; number <= 12; ++number) {
        if (game.sees(tile(number))) numbers.push_back(number);
    }
    return numbers;
}

struct Figure {
    Node* node;
    char sign;
};

/// The digits, signs and objects on the board, from left to right.
std::vector<Figure> figures(const Game& game) {
    std::vector<Figure> found;
    for (Skeleton* object : game.all<Skeleton>()) found.push_back({object, 'o'});
    // A label is known by the first character of its picture, while the digits 2, 3 and 4 may also
    // be sprites of their own and are looked up by name.
    for (Label* label : game.all<Label>()) found.push_back({label, label->picture().front()});
    for (const char digit : {'2', '3', '4'}) {
        for (Sprite* picture : game.sprites(fmt::format("MathView_White_{}.png", digit))) {
            found.push_back({picture, digit});
        }
    }
    // Only x is compared, so the equation and the objects below it are mixed together in the list.
    // A caller that wants them apart has to look at the height.
    std::ranges::sort(found, {}, [](const Figure& figure) { return figure.node->position.x; });
    return found;
}

void waitForNextBoard(Game& game) {
    // There is no current screen during the fade. Waiting for that first keeps the old board,
    // which may still accept touches, from being taken for the new one.
    game.waitUntil([&] { return !game.screen(); }, "the fade");
    game.waitForTouch();
}

TEST(MathsBoard, FifteenQuestionsLeadToTheOpenPanel) {
    Game game{kBoard};
    for (const Lesson& lesson : kLessons) {
        SCOPED_TRACE(lesson.skeleton + ' ' + lesson.objects);
        game.waitForTouch();
        std::string equation, objects;
        // Objects go to the second text, and so does a sign at or below the centre. On the first
        // board the upper row gives "1+1=?" and the plus between the beetroots gives "o+o".
        for (const auto [node, sign] : figures(game)) {
            (sign != 'o' && node->position.y > kCentre.y ? equation : objects) += sign;
        }
        EXPECT_EQ(equation, lesson.equation);
        EXPECT_EQ(objects, lesson.objects);
        EXPECT_THAT(game.all<Skeleton>(), Each(Property(&Skeleton::file, lesson.skeleton)));
        EXPECT_THAT(tilesOffered(game), AllOf(SizeIs(3), Contains(lesson.answer)));
        // Compares addresses, so the loop has to run over the entries by reference. The forward
        // arrow is expected on all but the last board.
        EXPECT_EQ(game.sees("frwrd.png"), &lesson != &kLessons.back());

        game.takeTurn();
        // The tick appears 30 below the position of the answer's tile.
        EXPECT_THAT(game.where("MathView_done.png"),
                    IsNear(game.where(tile(lesson.answer)) - Vec2(0, 30), 0.01));
        game.finishScreen();
    }

    EXPECT_TRUE(game.isInvitedBack());
    EXPECT_EQ(Current_Stage, 1);
    EXPECT_THAT(game.noted("screen"), Contains("ZNDV_Math_View").Times(15));
    EXPECT_EQ(game.timesHeard("right tick.mp3"), 15);
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 15);
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);
    game.returnToMap();
}

TEST(MathsBoard, EverythingStandsOnTheSlateAndHidesNothingElse) {
    const Rect slate = Rect::between({30, 52}, {782, 660});
    Game game;
    for (int question = 1; question <= 15; ++question) {
        game.open(kBoard, question);
        game.wait(1.2);

        std::vector<bool> isCovered(1024 * 768);
        int strays = 0, clashes = 0;
        for (const auto [node, sign] : figures(game)) {
            // A new target for each figure, so the picture holds that figure alone and its pixels
            // can be compared with those of the figures before it.
            RenderTarget alone{Pixels{kCanvas}};
            alone.paint({node});
            const Image image = alone.read();
            for (std::size_t i = 0; i < isCovered.size(); ++i) {
                // Pixels less than half opaque are ignored, so soft edges may touch or cross the
                // border.
                if (image.pixels[i].a < 128) continue;
                // Image rows run from the top while y runs upwards, hence the flip: index 102450
                // is row 100, column 50, which is the point {50, 667}.
                strays += !slate.holds({i % 1024, 767 - i / 1024});
                // Counts a pixel that an earlier figure has covered already. The mark is set only
                // afterwards, or each figure would clash with itself.
                clashes += isCovered[i];
                isCovered[i] = true;
            }
        }
        // Makes sure that something was drawn, as an empty board would pass the two checks below.
        EXPECT_GT(std::ranges::count(isCovered, true), 30000) << "question " << question;
        EXPECT_EQ(strays, 0) << "question " << question;
        EXPECT_EQ(clashes, 0) << "question " << question;
    }
}

TEST(MathsBoard, TheAnswerTakesAnyPlaceAmongAnyOtherNumbers) {
    Game game;
    std::set<float> answerHeights;
    std::set<int> numbers;
    // The deal is random, so it is repeated. Two wrong tiles in each of 40 deals make 80 draws for
    // the 11 numbers other than the answer, 2.
    for (int deal = 0; deal < 40; ++deal) {
        game.open(kBoard);
        game.wait(1.2);
        std::set<float> heights;
        for (const int number : tilesOffered(game)) {
            numbers.insert(number);
            heights.insert(game.sprite(tile(number)).position.y);
        }
        // The set sorts and merges the heights, so this demands three tiles at three different
        // places in every deal.
        EXPECT_THAT(heights, ElementsAre(180, 380, 580));
        answerHeights.insert(game.sprite(tile(2)).position.y);
    }
    EXPECT_THAT(answerHeights, SizeIs(3));
    EXPECT_THAT(numbers, SizeIs(12));
}

TEST(MathsBoard, TilesAnswerOnlyInTheirTurn) {
    Game game;
    game.open(kBoard);
    game.wait(1.5);
    // The first answer is 2, so removing it leaves the two wrong tiles of this deal.
    std::vector<int> wrong = tilesOffered(game);
    std::erase(wrong, 2);
    game.tap(tile(2));  // The instruction is still being spoken.
    game.waitForTouch();
    EXPECT_EQ(game.timesHeard("right tick.mp3"), 0);

    game.tap(tile(wrong[0]));
    game.wait(2.6);
    for (const int number : wrong) game.tap(tile(number));  // The cross is still showing.
    // The cross is still up after 2.6 seconds and the tiles tapped under it are ignored, so the
    // count stays at 1 and the cross stays on the first tile. It is gone 0.4 seconds later.
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 1);
    EXPECT_THAT(game.where("MathView_wrong.png"), IsNear(game.where(tile(wrong[0])), 0.01));

    game.wait(0.4);
    EXPECT_FALSE(game.sees("MathView_wrong.png"));
    game.tap(tile(wrong[1]));
    game.wait(0.5);
    EXPECT_TRUE(game.sees("MathView_wrong.png"));
    EXPECT_EQ(Current_Stage, 1);

    // The right tile does not wait for the cross, and is the last to answer.
    game.tap(tile(2));
    game.wait(0.6);
    // After the right answer no tile responds, not even the right one again, so the totals stay at
    // one tick and two crosses.
    for (const int number : tilesOffered(game)) game.tap(tile(number));
    EXPECT_EQ(game.timesHeard("right tick.mp3"), 1);
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 2);
}

TEST(MathsBoard, TheArrowMovesOnByOneEvenAfterARightAnswer) {
    Game game{kBoard, 12};
    for (const int next : {13, 14, 15}) {
        // The first move is made without answering, the next two straight after a right answer.
        // The answer leads onwards too, and the two together must still advance by one board: 13,
        // 14, 15.
        if (next > 13) game.takeTurn();
        game.tap(kArrow);
        waitForNextBoard(game);
        EXPECT_EQ(Current_Stage, next);
        EXPECT_EQ(game.all<Skeleton>().front()->file(), kLessons[next - 1].skeleton);
    }
    EXPECT_EQ(game.timesHeard("right tick.mp3"), 2);

    game.tap(kArrow);  // The last board has none.
    // Three taps for the three moves. The fourth falls where no arrow stands and makes no sound.
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 3);
    game.finishScreen();
    EXPECT_TRUE(game.isInvitedBack());
}

TEST(MathsBoard, TheBackKeyAfterARightAnswerStartsTheSumsAfresh) {
    Game game{kBoard, 7};
    game.takeTurn();
    game.back();
    game.pickLevel(8);
    game.waitForTouch();

    // Questions 1 and 2 both show beetroots, so the stage number is needed to tell that it is the
    // first.
    EXPECT_EQ(Current_Stage, 1);
    EXPECT_EQ(game.all<Skeleton>().front()->file(), "beetroot.json");
}

TEST(MathsBoard, EveryTapAnimationHasItsOwnSound) {
    Game game;
    // One question for each kind of object, with the prefix of its sound files and the number of
    // different tap animations. The prefix can differ from the skeleton's name in capitals or
    // spelling, as with "Pinepple".
    for (const auto& [question, voice, taps] : {std::tuple{2, "beetroot", 3u},
                                                {4, "Book", 3u},
                                                {6, "Carrot", 3u},
                                                {8, "Pan", 3u},
                                                {10, "Teeth", 3u},
                                                {11, "Mouse", 3u},
                                                {12, "Pinepple", 4u},
                                                {13, "Radio", 3u},
                                                {14, "Telephone", 3u},
                                                {15, "Snail", 2u}}) {
        game.open(kBoard, question);
        game.waitForTouch();
        std::set<std::string> seen;
        for (int round = 0; round < 12; ++round) {
            for (const Skeleton* object : game.all<Skeleton>()) {
                game.tap(Game::where(*object));
                const std::string animation = object->currentAnimation(0);
                // The newest sound has to match the animation that this very tap started, so it is
                // read before the next object is tapped.
                EXPECT_EQ(game.noted("sound").back(), fmt::format("{}_{}.mp3", voice, animation));
                seen.insert(animation);
            }
            // A tapped object ignores further taps until its act is over, which takes up to 2.1
            // seconds. The 12 rounds give chance time to bring up each animation.
            game.wait(2.1);
        }
        EXPECT_THAT(seen, SizeIs(taps)) << voice;
    }
}

TEST(MathsBoard, ATappedObjectFinishesItsActAndThenAmusesItself) {
    Game game{kBoard};
    const Skeleton& beetroot = *game.all<Skeleton>().front();
    game.tap(Game::where(beetroot));
    game.wait(1);
    game.tap(Game::where(beetroot));
    // The second tap comes one second into the act and must neither restart it nor make another
    // sound.
    EXPECT_THAT(game.noted("sound"), Contains(StartsWith("beetroot_Tap")).Times(1));

    game.wait(1.1);
    EXPECT_EQ(beetroot.currentAnimation(0), "Idle");
    std::set<std::string> seen;
    // Notes the animation after each step, so that a short act between two longer idle spells is
    // not missed.
    game.afterEachStep.emplace_back([&] { seen.insert(beetroot.currentAnimation(0)); });
    game.wait(90);
    // The set is sorted, so this is the alphabet's order and not the order in which the acts were
    // played.
    EXPECT_THAT(seen, ElementsAre("Idle", "Look", "Wave"));
}

TEST(MathsBoard, TheFigureThatShowsUnderTheFingerIsTheOneTickled) {
    Game game;
    for (const int question : {4, 7, 10}) {
        SCOPED_TRACE(fmt::format("question {}", question));
        game.open(kBoard, question);
        game.waitForTouch();
        const std::vector<Skeleton*> figures = game.all<Skeleton>();

        // A point where one figure shows, inside the box of an earlier one that does not.
        const auto shows = [&](Skeleton& figure, Vec2 at) {
            // Where the figure itself is clear there is nothing to see, and two screenshots are
            // saved.
            if (figure.isClearAt(at)) return false;
            const Image with = game.shot();
            figure.visible = false;
            // A figure shows at a point if hiding it changes that pixel. This also rules out
            // points where something in front covers it. It is made visible again before the
            // result is returned.
            const bool differs = game.shot().at(Pixels{at}) != with.at(Pixels{at});
            figure.visible = true;
            return differs;
        };
        std::optional<std::tuple<Vec2, std::size_t, std::size_t>> found;
        // Starts at the second figure, because an earlier one is needed whose box could wrongly
        // claim the touch. The grid is searched in steps of 6 and all the loops end at the first
        // point found.
        for (std::size_t shown = 1; shown < figures.size() && !found; ++shown) {
            const Rect box = figures[shown]->box();
            for (float y = box.origin.y; y < box.far().y && !found; y += 6) {
                for (float x = box.origin.x; x < box.far().x && !found; x += 6) {
                    for (std::size_t behind = 0; behind < shown && !found; ++behind) {
                        const Skeleton& other = *figures[behind];
                        // The box and transparency tests come first because they are cheap, while
                        // shows() takes screenshots.
                        if (other.box().holds({x, y}) && other.isClearAt({x, y}) &&
                            shows(*figures[shown], {x, y}))
                            found = {{x, y}, shown, behind};
                    }
                }
            }
        }
        // A board without such a point would test nothing, so that counts as a failure.
        ASSERT_TRUE(found);
        const auto [at, shown, behind] = *found;
        game.tap(at);
        EXPECT_THAT(figures[shown]->currentAnimation(0), StartsWith("Tap"));
        EXPECT_THAT(figures[behind]->currentAnimation(0), Not(StartsWith("Tap")));
    }
}

}  // namespace
}  // namespace zv
