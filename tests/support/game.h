// A launched game for one test, which fails if any asset was missing.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "players/player.h"

namespace zv {

using namespace testing;  // NOLINT(google-build-using-namespace): tests read better without it.

class Game : public Player {
public:
    using Player::Player;

    /// Straight to a screen, and on until it takes touches.
    explicit Game(std::string_view screen, int number = 1) {
        open(screen, number);
        waitForTouch();
    }

    ~Game() override { EXPECT_THAT(noted("missing"), IsEmpty()); }

    /// Presses the gear, waits for the items and presses share. Gives the picture that was written.
    Image share() {
        if (!panel()->isOpen) tap(where(*panel()->settingButton));
        waitUntil([this] { return panel()->shareButton->enabled; }, "the share button");
        tap(where(*panel()->shareButton));
        return Image::load(writablePath("Image_Save.png"));
    }
};

/// Whether some of its picture is drawn at a point of the canvas.
inline bool showsAt(const Node& node, Vec2 at) {
    return node.box().holds(node.parent()->fromCanvas(at)) &&
           !node.isClearAt(node.parent()->fromCanvas(at));
}

/// The first point of the box, on the canvas and a unit apart, where `isSo`; fails where none is.
inline Vec2 pointOf(const Node& node, const std::function<bool(Vec2)>& isSo) {
    const Rect box = node.boxOnCanvas();
    for (float y = std::ceil(box.origin.y); y <= box.far().y; ++y) {
        for (float x = std::ceil(box.origin.x); x <= box.far().x; ++x) {
            if (isSo({x, y})) return {x, y};
        }
    }
    ADD_FAILURE() << "no such point";
    return box.centre();
}

/// How many random messes a test makes. ZANDORVY_SEEDS=200 asks for more than the usual few.
inline std::uint32_t messSeeds() {
    const char* wanted = std::getenv("ZANDORVY_SEEDS");
    return wanted ? std::stoul(wanted) : 4;
}

/// For points and for pixels.
MATCHER_P2(IsNear, wanted, tolerance, "") {
    for (int i = 0; i < arg.length(); ++i) {
        if (std::abs(static_cast<float>(arg[i]) - static_cast<float>(wanted[i])) > tolerance)
            return false;
    }
    return true;
}

/// An older sticker lies over part of the newest. A touch where the older one's picture shows
/// takes it, and one in both boxes where neither picture shows takes the newest. A dragged sticker
/// rides `above` its finger.
inline void expectTheStickerSeenIsTaken(Game& game, const Node& older, const Node& newest,
                                        float above) {
    ASSERT_TRUE(older.box().meets(newest.box()));
    const Vec2 onTop = pointOf(newest, [&](Vec2 at) { return showsAt(older, at); });
    const Vec2 bare = pointOf(newest, [&](Vec2 at) {
        return older.boxOnCanvas().holds(at) && !showsAt(newest, at) && !showsAt(older, at);
    });
    for (const auto& [at, taken, left] :
         {std::tuple{onTop, &older, &newest}, {bare, &newest, &older}}) {
        const Vec2 home = taken->position;
        const Vec2 before = left->position;
        game.drag(at, at + Vec2{0, 60}, 0.1);
        EXPECT_THAT(taken->position, IsNear(at + Vec2{0, 60 + above}, 0.01));
        EXPECT_EQ(left->position, before);
        game.drag(taken->position, home - Vec2{0, above}, 0.1);  // Back on top, where it was.
    }
}

}  // namespace zv

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << +vector[i];
    *out << ')';
}

}  // namespace glm
