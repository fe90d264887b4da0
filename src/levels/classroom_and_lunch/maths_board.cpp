/*
 * Runs one maths question per screen, where the child counts, adds or subtracts animated objects
 * and picks the answer from three number tiles. The constructor picks the question by
 * Current_Stage, builds its equation and objects, sorts the animations, deals the tiles and turns
 * on input after two seconds. A touch on an object tickles it, while a tap on a tile is accepted
 * or refused. Nodes with a running action count as busy, and plain delays are used as locks that
 * way. The right answer or the arrow leads to a new screen with the counter raised, and the last
 * question ends the activity.
 */
#include "levels/classroom_and_lunch/maths_board.h"

#include <algorithm>

#include "engine/core/log.h"
#include "levels/shared/sparkles.h"
#include "services/particle_setup.h"

namespace zv {
namespace {

constexpr auto slot_points = std::to_array<Vec2>({{893, 580}, {893, 380}, {893, 180}});
// Wrong numbers are drawn from 1 to this, and a tile picture is looked up for each.
constexpr int kHighestTile = 12;

constexpr Vec2 kMarksWait{-610, 140};
constexpr int kControlsZ = 10;
constexpr int kUnsharedTag = 1415;

constexpr const char* kDigitFont = "GROBOLD_0.ttf";
constexpr const char* kIdle = "Idle";
constexpr std::array kTaps{"Tap_1", "Tap_2", "Tap_3", "Tap_4"};

constexpr std::array kInstructions{"LET'S DO SOME MATHS CALCULATION.mp3",
                                   "TIME TO SOLVE SOME MATHS PUZZLES .mp3"};
constexpr std::array kPraise{"GENIUS .mp3",          "LOVELY .mp3",      "SUPERB .mp3",
                             "TOO GOOD .mp3",        "WOW CORRECT .mp3", "YOU ARE AWESOME.mp3",
                             "YOU ARE TERRIFIC.mp3", "MAGNIFICENT .mp3"};
constexpr std::array kRefusals{"A AA.mp3", "NO .mp3", "TRY AGAIN .mp3", "WRONG.mp3"};

/// Everything comes on together, as the fade into the board opens.
ActionPtr entrance(TweenPtr arrival) { return sequence(delay(0.5f), backOut(std::move(arrival))); }

void popIn(Node& node, Vec2 scale = {1, 1}) {
    // Zero at once, not as part of the action, so the node stays unseen during the half second
    // before it grows.
    node.scale = {};
    node.run(entrance(scaleTo(0.6f, scale)));
}

void dropIn(Node& node, Vec2 from, Vec2 to) {
    node.position = from;
    node.run(entrance(moveTo(0.6f, to)));
}

/// A tick or a cross springs up, does something, and fades.
void showMark(Sprite& mark, Vec2 at, ActionPtr meanwhile) {
    mark.scale = {};
    mark.position = at;
    // The opening fade of no length restores full opacity, because the previous showing left the
    // mark at 0.
    mark.run(
        sequence(fadeTo(0, 255), backOut(scaleTo(0.3f, 1)), std::move(meanwhile), fadeTo(1, 0)));
}

// The lock for tiles, objects and the wrong mark: any action, even an empty delay, makes a node
// busy.
bool isIdle(const Node* node) { return node->runningActions() == 0; }

/// From 1 to `highest`.
int drawExcept(int highest, std::initializer_list<int> taken) {
    // Draws again until the number is free, so at least one number up to `highest` must be left
    // over. With 3 and two taken, one remains.
    while (true) {
        const int number = randomBelow(highest) + 1;
        if (std::ranges::count(taken, number) == 0) return number;
    }
}

const char* signOf(const MathsQuestion& question) {
    return question.kind == MathsQuestion::Kind::Sum ? "+" : "-";
}

}  // namespace

View7_Math_View::View7_Math_View() : ScreenOf("ZNDV_Math_View") {
    Level_No = 8;
    sp_math = addSettingPanel();

    background = addSprite("MathView_Background.png", kCentre);
    board = addSprite("MathView_board_Ipad.png", kCentre);
    number_panel = addSprite("MathView_number_Panel.png", {889, 379});
    done_mark = addSprite("MathView_done.png", kMarksWait, kControlsZ);
    wrong_mark = addSprite("MathView_wrong.png", kMarksWait, kControlsZ);

    forward_arrow = addSprite("frwrd.png", {750, 650}, kControlsZ);
    forward_arrow->tag = kUnsharedTag;
    popIn(*forward_arrow, kButtonRest);
    // On the last question there is no next one to skip to.
    if (Current_Stage == kMathsQuestions) park(*forward_arrow);

    buildQuestion(mathsQuestion(Current_Stage));
    // Needs the objects from buildQuestion, at least one of them, just as dealTiles needs the
    // answer set there.
    sortAnimations();
    dealTiles();

    after(0.8f, &View7_Math_View::StartSound);
    // The entrance takes 0.5 + 0.6 = 1.1 seconds, so everything is in place before touches count.
    after(2, &View7_Math_View::setTouchON);
    after(2, &View7_Math_View::setKeyPadON);
    everyFrame(&View7_Math_View::Random_Animation);
}

void View7_Math_View::buildQuestion(const MathsQuestion& question) {
    answer = question.answer;
    for (int number = 1; number <= question.character.tapSounds; ++number) {
        // With two tap sounds this gives the voice's _Tap_1.mp3 and _Tap_2.mp3, at indexes 0 and
        // 1.
        tap_sounds.push_back(fmt::format("{}_Tap_{}.mp3", question.character.voice, number));
    }

    if (question.kind != MathsQuestion::Kind::Count) writeEquation(question);
    for (const MathsQuestion::Place& place : question.objects) {
        addObject(question, place);
        // The second sign goes between the two groups of objects, once the first group is
        // complete. With first = 3 it is written right after the third object.
        if (std::ssize(object_slots) == question.first) {
            group_operator_label = write(signOf(question), kDigitFont, 170, question.groupOperator);
        }
    }
}

// A label for an operand stays null when the number is drawn as a picture, so check before using
// one.
void View7_Math_View::writeEquation(const MathsQuestion& question) {
    first_operand_label = writeOperand(question.first, 145, question.pictureY);
    row_operator_label = write(signOf(question), kDigitFont, question.rowOperatorSize, {270, 475});
    second_operand_label = writeOperand(question.second, 385, question.pictureY);
    equals_label = write("=", "mvboli_3.ttf", 190, {510, 485});
    question_label = write("?", "Arial Rounded MT Bold", 210, {657, 495});
}

/// Null for 2, 3 and 4, which are pictures.
Label* View7_Math_View::writeOperand(int number, float x, float pictureY) {
    // 3 becomes the picture MathView_White_3.png at the question's own height, 5 becomes a label
    // at y 475.
    if (number < 2 || number > 4) return write(std::to_string(number), kDigitFont, 180, {x, 475});

    number_pictures.push_back(
        addSprite(fmt::format("MathView_White_{}.png", number), {x, pictureY}));
    popIn(*number_pictures.back());
    return nullptr;
}

Label* View7_Math_View::write(const std::string& text, const char* font, int fontSize, Vec2 at) {
    Label* label = add(Label::create(text, font, fontSize));
    label->position = at;
    popIn(*label);
    return label;
}

void View7_Math_View::addObject(const MathsQuestion& question, const MathsQuestion::Place& place) {
    const std::string name = question.character.skeleton;
    Skeleton* object = add(Skeleton::create(name + ".json", name + ".atlas", place.at));
    object->scale = Vec2{question.scale};
    object->setAnimation(0, kIdle, Playback::Once);
    // A dropped object keeps the scale set above. A popped one starts from nothing and grows to
    // it.
    place.from ? dropIn(*object, *place.from, place.at) : popIn(*object, object->scale);
    object_slots.push_back(object);
}

/// The objects of a question are all alike, so the first speaks for them.
void View7_Math_View::sortAnimations() {
    for (const std::string& name : object_slots.front()->animationNames()) {
        (std::ranges::count(kTaps, name) > 0 ? tap_animations : other_animations).push_back(name);
    }
}

void View7_Math_View::dealTiles() {
    // The second draw also shuts out the first, so the three tiles show different numbers.
    wrong_numbers[0] = drawExcept(kHighestTile, {answer});
    wrong_numbers[1] = drawExcept(kHighestTile, {answer, wrong_numbers[0]});
    tile_slots[0] = drawExcept(3, {});
    tile_slots[1] = drawExcept(3, {tile_slots[0]});
    tile_slots[2] = drawExcept(3, {tile_slots[0], tile_slots[1]});

    // The answer comes first, and onTap relies on that. Its place on the panel is still random:
    // slots 2, 3, 1 put the answer at slot_points[1], the middle one.
    for (std::size_t i = 0; const int number : {answer, wrong_numbers[0], wrong_numbers[1]}) {
        number_tiles[i] = addSprite(fmt::format("MathView_number_ ({}).png", number),
                                    slot_points[tile_slots[i] - 1]);
        // The index moves on only here, after the picture and the slot have used it.
        popIn(*number_tiles[i++], kButtonRest);
    }
}

void View7_Math_View::StartSound() { playOneOf(kInstructions); }

/// Keeps something queued for every object, so that they drift out of step with each other.
void View7_Math_View::Random_Animation() {
    for (Skeleton* object : object_slots) {
        const std::uint32_t act = randomNumber();
        const bool feelsLikeIt = randomNumber() % 2 == 1;
        // One queued animation per object is enough. Without this the queue would grow on each
        // frame.
        if (object->hasQueuedAnimation(0)) continue;

        // About half the time something livelier goes in before the idle.
        if (feelsLikeIt && !other_animations.empty()) {
            object->addAnimation(0, other_animations[act % other_animations.size()],
                                 Playback::Once);
        }
        object->addAnimation(0, kIdle, Playback::Once);
    }
}

/// The things that are counted are toys, which answer at once.
void View7_Math_View::onTouchBegan(Touches /*touches*/) {
    // A touch meant for a tile or the arrow does not also tickle an object lying under it.
    if (isOnAnswerOrArrow()) return;
    if (Skeleton* object = seenUnderFinger(object_slots); object && isIdle(object)) tickle(*object);
}

void View7_Math_View::onTap(Touches /*touches*/) {
    for (Sprite* tile : number_tiles) {
        if (!isTapped(tile) || !isIdle(tile)) continue;
        // Tiles are told apart by position in the array, not by number: the front one is the
        // answer.
        if (tile == number_tiles.front()) return acceptAnswer(*tile);
        // Other wrong tiles wait until the cross is gone, which takes 0.3 + 1 + 0.6 + 1 = 2.9
        // seconds.
        if (isIdle(wrong_mark)) return refuseAnswer(*tile);
    }
    if (isTapped(forward_arrow)) skipQuestion();
}

bool View7_Math_View::isOnAnswerOrArrow() const {
    return isTouched(forward_arrow) ||
           std::ranges::any_of(number_tiles, [this](const Sprite* tile) {
               return isTouched(tile) && isIdle(tile);
           });
}

void View7_Math_View::backKeyPressed() {
    Set_KeyPad_Off();
    leaveForMap(1.5f);
}

void View7_Math_View::acceptAnswer(Sprite& tile) {
    audio().play("right tick.mp3");
    tile.run(squash(0.2f, 0.9f, 1));
    showMark(*done_mark, tile.position - Vec2{0, 30}, delay(1.2f));
    Sparkle_Sound({412, 384});

    // A busy tile takes no tap: the question is answered once.
    for (Sprite* each : number_tiles) each->run(forever(delay(0)));

    Appriciation();
    // The celebration starts before the change of screen at 1.4 seconds. The arrow and the back
    // key still work in between, so Rediect has to check whether the screen is already being left.
    after(0.8f, &View7_Math_View::PhaseComplete);
    after(1.4f, &View7_Math_View::Rediect);
}

void View7_Math_View::refuseAnswer(Sprite& tile) {
    audio().play("wrong put.mp3");
    // The delay keeps this tile busy, and so deaf to taps, after its squash is over.
    tile.run(sequence(squash(0.2f, 0.9f, 1), delay(2.5f)));
    showMark(*wrong_mark, tile.position,
             sequence(repeat(5, sequence(rotateTo(0.1f, -5), rotateTo(0.1f, 5))), delay(0.6f)));
    WrongAppriciation();
}

void View7_Math_View::skipQuestion() {
    Tap_Sound();
    forward_arrow->run(sequence(squash(0.35f), delay(2.5f)));
    Set_Touch_Off();
    openNextQuestion();
}

void View7_Math_View::tickle(Skeleton& object) {
    if (tap_animations.empty()) return;

    const std::size_t which = randomNumber() % tap_animations.size();
    // Does nothing but keep the object busy for two seconds, so quick repeated touches do not
    // restart the animation.
    object.run(delay(2));
    object.setAnimation(0, tap_animations[which], Playback::Once);
    object.addAnimation(0, kIdle, Playback::Once);
    // One index serves both lists. With four tap animations and two sounds, the third and fourth
    // play silently.
    if (which < tap_sounds.size()) audio().play(tap_sounds[which]);
}

void View7_Math_View::PhaseComplete() { celebrateAt(*this, kTopCentre); }

void View7_Math_View::Rediect() {
    // If the arrow or the back key came first, the counter already belongs to the next screen.
    if (isLeaving()) return;

    Set_Touch_Off();
    if (Current_Stage < kMathsQuestions) return openNextQuestion();
    // Back to the first question, so the next visit starts from the beginning.
    Current_Stage = 1;
    sp_math->signalEndOfActivity();
}

void View7_Math_View::openNextQuestion() {
    const auto nextBoard = [] {
        // Raised right before the scene is made, because the constructor reads the counter to
        // choose its question.
        ++Current_Stage;
        return scene();
    };
    leave(nextBoard, 1);
}

void View7_Math_View::Show_RoundIndication(Vec2 at, float wait) {
    showRoundIndication(*this, at, wait);
}

void View7_Math_View::Hide_RoundIndication() { hideRoundIndication(*this); }

void View7_Math_View::Sparkle_Sound(Vec2 at) { sparkleAt(*this, at); }

void View7_Math_View::Tap_Sound() { playTap(); }

void View7_Math_View::Appriciation() { playOneOf(kPraise); }

void View7_Math_View::WrongAppriciation() { playOneOf(kRefusals); }

}  // namespace zv
