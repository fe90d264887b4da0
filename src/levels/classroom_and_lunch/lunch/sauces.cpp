// Mayonnaise and ketchup. A sauce lies ready under a cover that looks like the sandwich without
// it, and the bottle wipes the cover away.

#include <utility>

#include "levels/classroom_and_lunch/lunch/cooking.h"
#include "levels/shared/stroke.h"

namespace zv {
namespace {

/// A sauce is spread when the brush has been at all of these.
constexpr auto probe_points = std::to_array<Vec2>({
    {300, 503}, {289, 484}, {294, 457}, {312, 456}, {308, 432}, {337, 436}, {312, 416},
    {345, 426}, {307, 396}, {329, 401}, {350, 403}, {298, 351}, {318, 350}, {339, 357},
    {304, 322}, {320, 329}, {341, 332}, {324, 287}, {352, 299}, {373, 302}, {394, 262},
    {348, 227}, {368, 225}, {349, 188}, {187, 464}, {173, 432}, {196, 428}, {180, 403},
    {210, 408}, {199, 375}, {222, 387}, {189, 350}, {214, 347}, {230, 364}, {182, 319},
    {202, 315}, {220, 315}, {179, 290}, {200, 295}, {219, 288}, {208, 263}, {239, 266},
    {242, 239}, {267, 246}, {244, 212}, {262, 211}, {226, 186}, {244, 184}, {234, 164},
});

// Shift from the finger to the place where the sauce comes out, so the bottle and hand do not hide
// it. With the finger at (500, 500) that place is (300, 390).
constexpr Vec2 kFingerToNozzle{-200, -110};
constexpr const char* kBrushPicture = "Sandwich_close.png";

// These depths are the whole trick. A sauce waits unseen at -1, is raised to 20 when its bottle is
// taken, and shows only where the cover at 30 has been wiped. Keep the order of the five values if
// any of them changes.
constexpr int kBehindBackgroundZ = -1;
constexpr int kUnderCoverZ = 20;
constexpr int kCoverZ = 30;
constexpr int kBottleZ = 40;
constexpr int kOverCoverZ = 50;

void raise(std::span<Sprite* const> sauce, int z) {
    for (Sprite* squiggle : sauce) squiggle->setZ(z);
}

}  // namespace

void Cooking::addSauces() {
    Layer& board = *sandwich_layer;
    const auto addSauce = [&](const char* right, const char* left) {
        const Sauce sauce{board.addSprite(right, {333, 498}, kBehindBackgroundZ),
                          board.addSprite(left, {223, 481}, kBehindBackgroundZ)};
        // Anchored at the middle of the top edge, so the positions above say where each squiggle
        // hangs from.
        for (Sprite* squiggle : sauce) squiggle->anchor = {0.5f, 1};
        return sauce;
    };
    mayonnaise = addSauce("SandwichView_maionese-cream.png", "SandwichView_maionese-cream1.png");
    ketchup = addSauce("SandwichView_ketchup_cream.png", "SandwichView_ketchup_cream1.png");

    const auto addBottle = [&](ItemId id, const char* picture, float degrees) {
        items[id].sprite = board.addSprite(picture, {505, 900}, kBottleZ);
        items[id].sprite->rotation = degrees;
    };
    addBottle(kMayonnaise, "SandwichView_maionese.png", -130);
    addBottle(kKetchup, "SandwichView_ketchup.png", 45);
    slideHome(itemsOf(kMayonnaise, kMayonnaise));

    sauce_brush = board.addSprite(kBrushPicture, kCentre, kBehindBackgroundZ);
    // Stamping with this blend takes paint off the cover instead of adding any. The sprite itself
    // stays hidden behind the background.
    sauce_brush->blend = kEraseShape;

    // The transform below writes through a bare iterator, so a longer list of points would run
    // past the end of the probes.
    static_assert(probe_points.size() == kProbeCount);
    std::ranges::transform(probe_points, coverage_probes.begin(), [&](Vec2 point) {
        // Probes are never seen. Only their boxes matter, a tenth of the brush's size, tested in
        // rub.
        Sprite* probe = invisible(board.addSprite(kBrushPicture, point, kOverCoverZ));
        probe->scale = Vec2{0.1f};
        return probe;
    });
}

void Cooking::addSauceCover() {
    sauce_cover =
        sandwich_layer->add(RenderTarget::create(Pixels{My_ScreenSize}, kCentre), kCoverZ);
    capture_pending = true;
    setRenderTexture();
}

void Cooking::setRenderTexture() {
    // The flag is a request for one painting. Taking it with exchange means a second call without
    // a new request leaves the cover, and what was wiped from it, alone.
    if (std::exchange(capture_pending, false)) sauce_cover->paint({bread_copy});
}

void Cooking::catchupTexture() {
    if (!std::exchange(capture_pending, false)) return;
    // One below the sauce depth: the ketchup at 20 then lies on the omelette at 19, and both are
    // under the cover at 30.
    bread_omelette->setZ(kUnderCoverZ - 1);
    // The finished mayonnaise and the omelette are painted in, so the fresh cover looks like the
    // sandwich so far and lacks only the ketchup.
    sauce_cover->paint({bread_copy, mayonnaise[0], mayonnaise[1], bread_omelette});
}

void Cooking::clearRenderTexture() {
    sauce_cover->clear();
    capture_pending = true;
    coverage_hits.reset();
}

void Cooking::takeMayonnaise(Item& /*bottle*/) { raise(mayonnaise, kUnderCoverZ); }

/// The ketchup is counted from nothing at its first grab, and every later stroke adds to it.
void Cooking::takeKetchup(Item& /*bottle*/) {
    raise(ketchup, kUnderCoverZ);
    // Must be set before catchupTexture, which does nothing without it.
    capture_pending = true;
    if (std::exchange(ketchup_captured, true)) return;
    // Both sauces share these hits. Left as they were, the probes touched with mayonnaise would
    // count for the ketchup.
    coverage_hits.reset();
    catchupTexture();
}

void Cooking::rub(Item& /*bottle*/) {
    sauce_brush->rotation = static_cast<float>(randomNumber() * 360U % 360U);

    // Only whole units are stamped, so a finger that trembles in place spreads nothing.
    if (const float length = glm::distance(stroke.location, stroke.previous); length > 1) {
        std::vector<Vec2> places = stampsAlong(stroke, kFingerToNozzle);
        // Drops the last stamp when there are more stamps than units of length: 4 places on a
        // stroke of 3.4 become 3.
        if (static_cast<float>(places.size()) > length) places.pop_back();
        sauce_cover->stamp(*sauce_brush, places);
    }

    const Rect wiped = sauce_brush->box();
    // The box test comes first, so off the bread the flag is not touched. Once set, it holds back
    // new sounds until setIsSFX clears it a second later.
    if (wiped.meets(bread_omelette->box()) && !std::exchange(spread_sound_busy, true)) {
        spread_sound_id = audio().play("sauce spread.mp3");
        after(1, &Cooking::setIsSFX);
    }
    // Hits are only ever added here, so going over a probe twice changes nothing.
    for (std::size_t probe = 0; probe < kProbeCount; ++probe) {
        if (wiped.meets(coverage_probes[probe]->box())) coverage_hits.set(probe);
    }
}

void Cooking::setIsSFX() {
    audio().stop(spread_sound_id);
    spread_sound_busy = false;
}

void Cooking::standBottle(Item& bottle) { bottle.sprite->setZ(kBottleZ); }

void Cooking::finishSauce(Item& bottle, const char* nextInstruction) {
    audio().stop(spread_sound_id);
    audio().play(nextInstruction);
    sandwich_bursts->ResetParticle(false, {267, 335}, 0.5f);
    slide(*bottle.sprite, {-500, 573});
}

void Cooking::finishMayonnaise(Item& bottle) {
    finishSauce(bottle, "TIME TO PLACE THE OMLETE.mp3");
    bringPan();
}

void Cooking::finishKetchup(Item& bottle) {
    finishSauce(bottle, "PLACE THE CHEESE SLICE.mp3");
    // Brings the ketchup in front of the cover, so it shows whole even where the wiping missed a
    // bit.
    raise(ketchup, kOverCoverZ);
    bringCheese();
}

}  // namespace zv
