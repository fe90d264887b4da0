/*
 * Runs one picture of a drag-and-drop puzzle: loose pieces are carried to invisible targets that
 * stand where they belong. The constructor builds a piece and a target from each row of the
 * picture's table, so both lists share the table's order. A drag selects a free piece, moving it
 * tests the targets, and a fit snaps it home at once, without waiting for the finger to lift.
 * Otherwise the lift sends it back to its start. When all pieces are placed, the next button
 * appears, and pressing it opens a new screen with the picture number raised by one.
 */
#include "levels/classroom_and_lunch/shape_puzzle.h"

#include <utility>

#include "engine/core/log.h"
#include "levels/classroom_and_lunch/puzzle_pictures.h"
#include "levels/shared/clips.h"
#include "services/extra_actions.h"

namespace zv {
namespace {

constexpr std::array kRefusals{"INCORRECT .mp3", "NO .mp3", "WRONG .mp3"};

// Holds the piece above the touch point, where the finger does not cover it. The fit is judged
// from this raised position, not from the finger.
constexpr Vec2 kAboveFinger{0, 80};
constexpr Vec2 kNextPlace{925, 700};
constexpr Vec2 kNextOffScreen{9250, 700};

constexpr int kRestingZ = 20;
constexpr int kHeldZ = 40;

// A tag is one of these plus the match number. A filled place matches nothing.
constexpr int kTargetTag = 100;
constexpr int kPieceTag = 200;
constexpr int kFilledTag = 1919;

// Takes off each base before comparing: a piece tagged 203 and a target tagged 103 both stand for
// match 3. Pieces of one group share a match number, so any of them fits any free target of that
// group.
bool fits(const Node& piece, const Node& target) {
    return piece.tag - kPieceTag == target.tag - kTargetTag;
}

/// A box may reach another's place as well as its own.
bool reaches(const Node& piece, const Node& target) { return piece.box().holds(target.position); }

}  // namespace

View4_Shape_Puzzle::View4_Shape_Puzzle() : ScreenOf("ZNDV_Shape_Puzzle") {
    Level_No = 6;

    sp_shape = addSettingPanel();
    particles = add(ParticleSetup::create(), 1000000);
    background = addSprite("View4_BG_IPAD.png", kCentre);
    outline = addSprite(fmt::format("View4_Shape_{}.png", picture), kCentre);

    next_button = addSprite("setting_next.png", kNextOffScreen, kRestingZ);
    next_button->visible = false;
    next_button->tag = 1415;

    // Counts from 1 because the file names do. Both sprites start at the origin and get their real
    // places and tags from the two calls after the loop, which therefore have to follow it.
    for (std::size_t number = 1; number <= puzzlePieces(picture).size(); ++number) {
        const std::string file = fmt::format("View4_Shape_{}_Object_{}.png", picture, number);
        pieces.push_back({addSprite(file, {}, kRestingZ)});
        targets.push_back(addSprite(file, {}, kRestingZ));
        targets.back()->visible = false;
    }
    Set_Object_Orig_Pos();
    Set_Object_Dummy_Pos();

    after(1, &Screen::Set_KeyPad_On);
    after(1, &View4_Shape_Puzzle::Start_Sound);
}

void View4_Shape_Puzzle::Set_Object_Orig_Pos() {
    for (int i = 0; const PuzzlePiece& row : puzzlePieces(picture)) {
        Sprite& target = *targets[i++];
        target.position = row.home;
        target.tag = kTargetTag + row.match;
    }
}

// The start point is kept as well as applied, because a piece that is let go elsewhere returns to
// it.
void View4_Shape_Puzzle::Set_Object_Dummy_Pos() {
    for (int i = 0; const PuzzlePiece& row : puzzlePieces(picture)) {
        Piece& piece = pieces[i++];
        piece.sprite->position = piece.start_point = row.start;
        piece.sprite->tag = kPieceTag + row.match;
    }
}

// Runs one second after the screen opens and turns touch on a second later, so dragging starts at
// about two seconds. The spoken opening belongs to the first picture alone.
void View4_Shape_Puzzle::Start_Sound() {
    if (picture == 1) audio().play("IT'S PUZZLE TIME NOW.mp3");
    after(1, &Screen::Set_Touch_On);
}

void View4_Shape_Puzzle::onTap(Touches /*touches*/) {
    // Its one action is the pulse: with a second, it has been pressed already.
    if (next_button->visible && isTapped(next_button) && next_button->runningActions() == 1) {
        playClick();
        next_button->run(sequence(squash(0.35f), delay(0.4f), call([this] { Navigate(); })));
    }
}

void View4_Shape_Puzzle::answerTouch() {
    if (pieceUnderFinger()) playClick();
}

void View4_Shape_Puzzle::onDragBegan(Touches /*touches*/) { selected_piece = pieceUnderFinger(); }

// Placed pieces are filtered out, so they can be neither clicked nor dragged away again.
View4_Shape_Puzzle::Piece* View4_Shape_Puzzle::pieceUnderFinger() {
    const auto isFree = [](const Piece& piece) { return !piece.placed; };
    return seenUnderFinger(pieces, &Piece::sprite, isFree);
}

void View4_Shape_Puzzle::onTouchMoved(Touches /*touches*/) {
    if (!selected_piece) return;

    Sprite& held = *selected_piece->sprite;
    held.position = touch_point + kAboveFinger;
    held.setZ(kHeldZ);
    sp_shape->visible = false;

    // Any place that it fits is home. On the way there it may pass others, and nothing is said.
    for (int i = 0; i < std::ssize(targets); ++i) {
        // The selection is cleared before snapping, so further movement of the same finger leaves
        // the placed piece alone and the lift does not send it back.
        if (reaches(held, *targets[i]) && fits(held, *targets[i]))
            return snap(*std::exchange(selected_piece, nullptr), i);
    }
}

void View4_Shape_Puzzle::onTouchEnded(Touches /*touches*/) {
    sp_shape->visible = true;
    if (const Piece* piece = std::exchange(selected_piece, nullptr)) {
        // Let go over a place, it fits none there.
        const auto isReached = [&](const Sprite* target) {
            return reaches(*piece->sprite, *target);
        };
        // Filled targets count here too, so a piece dropped on an occupied place is refused aloud.
        // Dropped clear of them all, it goes back without a word.
        if (std::ranges::any_of(targets, isReached)) {
            audio().play("wrong put.mp3");
            Wrong_Appreciation_Round();
        }
        // The lock lasts as long as the glide home, so the piece cannot be caught halfway. It
        // drops to the resting depth only on arrival and until then passes over the others.
        lockTouchFor(0.5f);
        piece->sprite->run(sequence(easeIn(moveTo(0.5f, piece->start_point), 0.5f),
                                    CCZorderChange::create(kRestingZ)));
    }
}

void View4_Shape_Puzzle::snap(Piece& piece, int matched_target) {
    sp_shape->visible = true;
    audio().play("put sound.mp3");
    Right_Appreciation_Sound();
    lockTouchFor(0.5f);

    Sprite& target = *targets[matched_target];
    // Takes the place out of play: target index 2 gets tag 1922, which less 100 is 1822, far from
    // the match numbers. Another piece of the same group then has to find a place that is still
    // free.
    target.tag = kFilledTag + matched_target + 1;
    piece.placed = true;
    piece.sprite->position = target.position;
    pop(*piece.sprite);
    particles->ResetParticle(false, target.position, 0.2f);

    if (std::ranges::all_of(pieces, &Piece::placed)) completePicture();
}

void View4_Shape_Puzzle::completePicture() {
    // Cuts off the put sound and the praise that `snap` has just started, so the closing words are
    // heard alone.
    audio().stopAllEffects();
    audio().play("WOW YOU SOLVE THE PUZZLES BRAVO .mp3");
    particles->ResetParticle(true, kCentre, 0.1f);
    if (picture == kPuzzlePictures) return sp_shape->signalEndOfActivity();

    next_button->visible = true;
    next_button->position = kNextPlace;
    // Starts from nothing, and the pulse brings it up to size. `onTap` relies on that pulse being
    // its single action.
    next_button->scale = {};
    next_button->run(pulse(0.35f, 0.85f, 1));
}

void View4_Shape_Puzzle::Navigate() {
    // The count goes up only if this is the way out: the map may have reset it already.
    leave(
        [] {
            ++Which_Shape;
            return scene();
        },
        0.56f);
}

void View4_Shape_Puzzle::Right_Appreciation_Sound() { playOneOf(kClassroomPraise); }

void View4_Shape_Puzzle::Wrong_Appreciation_Round() { playOneOf(kRefusals); }

}  // namespace zv
