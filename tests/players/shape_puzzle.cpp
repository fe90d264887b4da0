/*
 * Solves the puzzle that is showing, one piece a turn, with the game's own table of homes. The
 * first piece that is not on a home is carried to a free one with the same match value, which need
 * not be its own.
 */
#include "players/shape_puzzle.h"

#include "engine/core/log.h"
#include "levels/classroom_and_lunch/puzzle_pictures.h"
#include "shell/game_state.h"

namespace zv {

Sprite& puzzlePiece(const Player& player, int number) {
    return player.sprite(fmt::format("View4_Shape_{}_Object_{}.png", Which_Shape, number));
}

void carryPuzzlePiece(Player& player, Vec2 grip, Vec2 to) {
    // The piece is expected to ride 80 above the finger.
    const Vec2 finger = transformed(player.screen()->toCanvas(), to - Vec2{0, 80});
    player.down(grip);
    player.slide(finger, 0.5);
    player.move(finger);  // A move that is refused looks at no further place.
    player.up();
}

namespace {

void playPuzzle(Player& player) {
    if (player.sees("setting_next.png")) return player.tap("setting_next.png");

    const auto rows = puzzlePieces(Which_Shape);
    const auto isFilled = [&](Vec2 home) {
        return std::ranges::any_of(player.all<Sprite>(), [&](const Sprite* sprite) {
            // Positions are compared exactly, so a piece fills a home only once it has come to
            // rest there.
            return sprite->visible && sprite->position == home;
        });
    };
    for (int number = 1; const PuzzlePiece& row : rows) {
        const Sprite& piece = puzzlePiece(player, number++);
        // Any home counts, since pieces that match can change places: if piece 5 lies on the home
        // of piece 2, piece 2 goes to the home of piece 5. Looking only at a piece's own home
        // would move placed ones again.
        if (std::ranges::count(rows, piece.position, &PuzzlePiece::home) > 0) continue;

        const auto place = std::ranges::find_if(rows, [&](const PuzzlePiece& other) {
            return other.match == row.match && !isFilled(other.home);
        });
        return carryPuzzlePiece(player, Player::where(piece), place->home);
    }
}

const bool kLearnt = Player::learn("View4_Shape_Puzzle", playPuzzle);

}  // namespace
}  // namespace zv
