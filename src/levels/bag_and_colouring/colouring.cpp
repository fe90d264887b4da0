/*
 * Lets the player colour ten pictures by rubbing off a cover. The finished picture lies at the
 * bottom, and above it cover_texture shows a blank page with the outline; wipe erases that cover
 * along the brush's path. Each move of a held brush wipes, then markCheckPoints ticks off the
 * places that hit_probe reaches, and when all are passed finishPicture clears the rest of the
 * cover. turnPage shrinks the old picture away and changes current_picture, and 0.3 seconds later
 * clear_render sets up the new one. Pictures are numbered from 1, also as indices of the sprite
 * arrays.
 */
#include "levels/bag_and_colouring/colouring.h"

#include <utility>

#include "engine/core/log.h"
#include "levels/shared/stroke.h"
#include "services/particle_setup.h"

namespace zv {
namespace {

constexpr std::array<Color, kColouringPictures> picture_tint{{
    {253, 195, 90},   // Kitten
    {151, 71, 60},    // Puppy
    {154, 252, 103},  // Dinosaur
    {122, 77, 36},    // Monkey
    {20, 103, 207},   // Penguin
    {241, 173, 36},   // Giraffe
    {147, 157, 172},  // Elephant
    {212, 33, 39},    // Crab
    {1, 157, 218},    // Robot
    {230, 191, 9},    // Bee
}};

constexpr const char* kPage = "paintView_drawing_page.png";
constexpr const char* kStamp = "drawing_view_dummy_Drawing_Brush.png";

constexpr Vec2 kPicturePlace{494, 392};
constexpr Vec2 kOverlayPlace{492, 395};
constexpr Vec2 kBrushHome{799, 173};
constexpr Vec2 kFingerToTip{-130, -100};

// The probe reaches well past the stamp, so whatever is still to be passed is plainly blank.
constexpr float kProbeScale = 2.6f;
// It is more than a look: isPressed reads this opacity to tell that an arrow leads nowhere.
constexpr int kSwitchedOff = 150;  // An arrow's opacity.

constexpr int kFirstOutlineZ = 5;
constexpr int kBurstZ = 10;
constexpr int kCoverZ = 200;
constexpr int kArrowZ = 300;
constexpr int kBrushZ = 350;
constexpr int kMarkerZ = 500;
constexpr int kOutlineZ = 1000;
constexpr int kHeldBrushZ = 10000;

ActionPtr swing() { return forever(rotateTo(1.5f, 0), rotateTo(1.5f, 20)); }

void openEyes(Sprite& overlay) {
    overlay.scale = {1, 1};
    overlay.run(forever(delay(randomBetween(0.9f, 1.3f)), blink(1)));
}

}  // namespace

Drawing_view::Drawing_view() : ScreenOf("ZNDV_Drawing_View") {
    Level_No = 3;
    Set_Touch_On();
    sp_draw = addSettingPanel();

    addSprite("paintView_Background.png", kCentre);
    addSprite(kPage, kCentre);
    addPictures();
    addBrush();

    cover_page = Sprite::create(kPage, kCentre);
    cover_texture = add(RenderTarget::create(Pixels{My_ScreenSize}, kCentre), kCoverZ);
    // The outline is painted at the size it has now, so addPictures must have set the first one to
    // full scale before. cover_page is not added to the screen and serves only to be painted here
    // and in clear_render.
    cover_texture->paint({cover_page.get(), outline_pictures[1]});
    eraser_stamp = addSprite(kStamp, kBrushHome, -1);
    // With this blend the stamp takes away from the cover instead of drawing on it.
    eraser_stamp->blend = kEraseBox;

    prev_arrow = addArrow("setting_prev.png", {45, 383}, 1415);
    next_arrow = addArrow("setting_next.png", {978, 383}, 1516);
    prev_arrow->opacity = kSwitchedOff;

    after(1, &Drawing_view::Start_Sound);
    after(1, &Screen::Set_KeyPad_On);
    Create_Dummy();
}

void Drawing_view::addPictures() {
    for (int number = 1; number <= kColouringPictures; ++number) {
        const auto addShrunk = [this](const std::string& picture, Vec2 at, int z) {
            Sprite* sprite = addSprite(picture, at, z);
            sprite->scale = {};
            return sprite;
        };
        colour_pictures[number] =
            addShrunk(fmt::format("paintView_colour_tattoo_ {}.png", number), kPicturePlace, 0);
        eye_blink_overlay[number] =
            addShrunk(fmt::format("colour_tattoo_-({})_EB.png", number), kOverlayPlace, 0);
        outline_pictures[number] = addShrunk(fmt::format("paintView_white_tattoo_ {}.png", number),
                                             kPicturePlace, kFirstOutlineZ);
    }
    // The other nine stay at scale 0 until clear_render lets them grow.
    colour_pictures[1]->scale = outline_pictures[1]->scale = {1, 1};
    openEyes(*eye_blink_overlay[1]);
}

void Drawing_view::addBrush() {
    brush = addSprite("paintView_paint_brush.png", {2500, 129}, kBrushZ);
    brush->run(sequence(delay(0.5f), moveTo(0.8f, kBrushHome)));
    // The swing runs beside the move, as it changes only the rotation.
    brush->run(swing());
    brush_tip = brush->addSprite("paintView_paint_brush_front.png", {-5, 5}, -1);
    brush_particle = brush_tip->add(ParticleSystem::create("Brush_Particle.plist", {-5, 5}), -1);
    brush_particle->visible = false;
    // This colours the tip and sets the picture of the particles, so both must exist by now.
    dipBrush();
}

Sprite* Drawing_view::addArrow(const char* picture, Vec2 at, int tag) {
    Sprite* arrow = addSprite(picture, at, kArrowZ);
    arrow->tag = tag;
    arrow->scale = {};
    arrow->run(sequence(delay(0.5f), scaleTo(0.5f, kButtonRest)));
    return arrow;
}

void Drawing_view::Start_Sound() { audio().play("TIME DO SOME PAINTING AND COLORING .mp3"); }

void Drawing_view::onTap(Touches /*touches*/) {
    // One running action is allowed here because finishPicture leaves this arrow pulsing. The
    // pulse is stopped before turnPage squashes the arrow. The other arrow never pulses, so it has
    // to be at rest.
    if (isPressed(next_arrow) && next_arrow->runningActions() <= 1) {
        next_arrow->stopActions();
        turnPage(*next_arrow, +1);
    } else if (isPressed(prev_arrow) && prev_arrow->runningActions() == 0) {
        turnPage(*prev_arrow, -1);
    }
}

void Drawing_view::onDragBegan(Touches /*touches*/) {
    if (!isGrowingIn() && isTouched(brush)) brush_held = true;
}

void Drawing_view::onTouchMoved(Touches touches) {
    if (!brush_held) return;

    sp_draw->visible = prev_arrow->visible = next_arrow->visible = false;
    brush_particle->visible = true;
    brush->stopActions();
    brush->rotation = 0;  // Caught in mid-swing, its tip would point beside the paint.
    brush->position = touch_point;
    brush->setZ(kHeldBrushZ);

    // The stroke runs from the finger's previous place to the present one, so a quick move is
    // wiped along its way and not just at its end.
    wipe({touch_point, fromCanvas(touches.front().previous)});
    markCheckPoints();
    if (hit_count == std::ssize(dummy_points)) finishPicture();
}

void Drawing_view::onTouchEnded(Touches /*touches*/) {
    sp_draw->visible = true;
    if (brush_held) putBrushDown();
}

/// The arrows are hidden during a stroke.
bool Drawing_view::isPressed(const Sprite* arrow) {
    return isTapped(arrow) && arrow->visible && arrow->opacity != kSwitchedOff && !isGrowingIn();
}

void Drawing_view::turnPage(Sprite& arrow, int step) {
    // The brush is away after 0.5 seconds. clear_render comes at 0.3 and waits another 0.3, so the
    // way back starts at 0.6 and the two moves do not pull against each other.
    brush->run(moveTo(0.5f, {2000, kBrushHome.y}));
    outline_pictures[current_picture]->run(scaleTo(0.3f, 0));
    colour_pictures[current_picture]->run(scaleTo(0.3f, 0));
    eye_blink_overlay[current_picture]->scale = {};
    after(0.3f, &Drawing_view::clear_render);

    // The old picture has to be shrunk before this line, while clear_render, which runs later,
    // finds the new number.
    current_picture += step;
    // The switched off arrows keep the number from 1 to 10: going back from 2 gives 1 and dims
    // this arrow, so isPressed refuses the step to 0.
    prev_arrow->opacity = current_picture == 1 ? kSwitchedOff : 255;
    next_arrow->opacity = current_picture == kColouringPictures ? kSwitchedOff : 255;
    playClick();
    arrow.run(squash(0.2f));
}

void Drawing_view::clear_render() {
    Sprite* outline = outline_pictures[current_picture];
    Create_Dummy();
    // A fresh page must cover the new picture before it grows, or its colours would show at once.
    cover_texture->clear();
    cover_texture->paint({cover_page.get(), outline});

    // It was still too small to leave a mark on the cover, so it grows in above it.
    outline->setZ(kOutlineZ);
    for (Sprite* sprite : {colour_pictures[current_picture], outline}) {
        sprite->run(sequence(delay(0.3f), scaleTo(0.3f, 1)));
    }
    openEyes(*eye_blink_overlay[current_picture]);

    brush->run(sequence(delay(0.3f), moveTo(0.5f, kBrushHome)));
    dipBrush();
}

void Drawing_view::dipBrush() {
    // The tints are counted from 0 and the pictures from 1, so picture 10 takes the tint at 9.
    brush_tip->tint = picture_tint.at(current_picture - 1);
    brush_particle->setPicture(fmt::format("colour_tattoo_EB_ ({}).png", current_picture));
}

void Drawing_view::Create_Dummy() {
    for (Sprite* marker : point_markers) marker->removeFromParent();
    point_markers.clear();

    // There must be at least one point, since the first marker is also taken as the probe below.
    dummy_points = checkPointsOf(current_picture);
    point_hits.assign(dummy_points.size(), false);
    hit_count = 0;

    for (const Vec2& point : dummy_points) {
        Sprite* marker = point_markers.emplace_back(addSprite(kStamp, point, kMarkerZ));
        marker->scale = Vec2{0.3f};
        marker->tint = {255, 0, 0};
        marker->visible = false;
    }
    hit_probe = point_markers.front();
}

void Drawing_view::wipe(const Touch& stroke) {
    std::vector<Vec2> stamps = stampsAlong(stroke, kFingerToTip);
    hit_probe->scale = Vec2{kProbeScale};
    // The probe is placed before stamps beside the picture are dropped, so it follows the tip
    // there too. Being larger than a stamp, it may still reach a check point from outside.
    if (!stamps.empty()) hit_probe->position = stamps.back();

    const Rect picture = colour_pictures[current_picture]->box();
    std::erase_if(stamps,
                  [&](Vec2 at) { return !Rect::around(at, eraser_stamp->size()).meets(picture); });
    // A stroke wholly beside the picture makes no sound and leaves the cover as it is.
    if (stamps.empty()) return;

    playPaintSound();
    cover_texture->stamp(*eraser_stamp, stamps);
}

void Drawing_view::playPaintSound() {
    // Reading the flag also clears it, so the many moves of one stroke do not each start the
    // sound; sound_color_reset is due 0.8 seconds later.
    if (!std::exchange(paint_sound_allowed, false)) return;
    paint_sound_id = audio().play("color paint.mp3");
    after(0.8f, &Drawing_view::sound_color_reset);
}

void Drawing_view::markCheckPoints() {
    for (std::size_t i = 0; i < dummy_points.size(); ++i) {
        if (point_hits[i] || !hit_probe->box().holds(dummy_points[i])) continue;
        point_hits[i] = true;
        park(*point_markers[i]);
        // The count goes up inside this call, so the line cannot be removed as mere logging: no
        // picture would ever be finished.
        logInfo("check point {} passed: {} of {}", i + 1, ++hit_count, dummy_points.size());
    }
}

void Drawing_view::finishPicture() {
    ++hit_count;  // Past the count, so that the picture is finished only once.
    logInfo("picture {} is coloured", current_picture);
    cover_texture->clear();
    // This ends the stroke while the finger may still be down, so its further moves wipe nothing.
    putBrushDown();

    sp_draw->ShowSettingPanel();
    // The last picture has no next page and its arrow is switched off, so the panel opens instead
    // of the arrow pulsing.
    if (current_picture == kColouringPictures) {
        sp_draw->openAndInvite();
    } else if (next_arrow->runningActions() == 0) {
        next_arrow->run(pulse(0.2f));
    }
    add(ParticleSystem::create(kSmallBurst, kCentre), kBurstZ);
    audio().play("particle 1.mp3");
}

void Drawing_view::putBrushDown() {
    brush_held = false;
    brush_particle->visible = false;
    prev_arrow->visible = next_arrow->visible = true;
    brush->position = eraser_stamp->position = kBrushHome;
    brush->stopActions();  // After a mere tap it is still swinging.
    brush->run(swing());
    audio().stop(paint_sound_id);
}

}  // namespace zv
