/*
 * Runs the packing of the bag as a drag game that moves from Packing to Packed to Closed. A drag
 * that starts on a thing picks it up, each move carries it along and packs it once its box meets
 * that of its picture in the bag, and a finger lifted before that sends it home. pack and sendHome
 * both end the drag through letGo, so later moves of the same finger do nothing. The last thing
 * packed calls askForZip, a touch on the ring then closes the bag, and the arrow leads to the
 * decorating screen.
 */
#include "levels/bag_and_colouring/bag_packing.h"

#include "engine/core/log.h"
#include "levels/bag_and_colouring/bag_decorating.h"
#include "levels/shared/clips.h"
#include "services/extra_actions.h"

namespace zv {
namespace {

struct ThingPlaces {
    Vec2 home;
    int homeZ;
    Vec2 inBag;
    int inBagZ;
};

// A row's index plus one is the number in its picture names and tags, and kHuddled names rows by
// index, so reordering the rows means changing those as well.
constexpr auto kThings = std::to_array<ThingPlaces>({
    {{869, 172}, 2, {236, 322}, 3},  // Book
    {{670, 185}, 2, {232, 313}, 3},  // Apple
    {{808, 90}, 2, {269, 329}, 3},   // Paints
    {{208, 626}, 2, {366, 341}, 2},  // Scissors
    {{180, 626}, 2, {340, 340}, 3},  // Pencil
    {{155, 626}, 2, {308, 344}, 4},  // Ruler
    {{869, 707}, 1, {300, 357}, 3},  // Crayons
    {{816, 504}, 1, {347, 331}, 3},  // Lunch box
});

/// The scissors, the pencil and the ruler stand shoulder to shoulder.
constexpr std::array kHuddled{3, 4, 5};

constexpr Vec2 kZip{515, 228};
constexpr Vec2 kHandPlace{708, 124};

constexpr int kHeldZ = 20;

}  // namespace

View3_Bag_Pack::View3_Bag_Pack() : ScreenOf("ZNDV_Bag_Pack") {
    SubLevel_No = 1;
    Level_No = 2;

    sp_bag_pack = addSettingPanel();
    hint = add(HintAnimation::create(), 100000);

    // The bag is built in layers: its back at z 2, the packed things at 2 to 4, its front at 7 and
    // the closed bag at 8. A thing in the bag is thus partly hidden by the front.
    bagBack = addSprite("View3_bag_back.png", kBagPlace, 2);
    addThings();
    addSprite("View3_bag_front.png", {339, 212}, 7);
    closedBag = addSprite("View3_close_bag.png", kBagPlace, 8);
    closedBag->visible = false;

    next_button = addSprite("setting_next.png", {5150, 228}, 8);
    next_button->scale = kButtonRest;
    next_button->tag = 1415;
    next_button->visible = false;

    hand = addSprite("Hand_Indication.png", kHandPlace, 8);
    hand->run(forever(moveTo(0.8f, {730, 100}), moveTo(0.8f, kHandPlace)));

    after(1, &View3_Bag_Pack::Start_Sound);
}

void View3_Bag_Pack::addThings() {
    for (int number = 1; const auto& [home, homeZ, inBag, inBagZ] : kThings) {
        Sprite* outside = addSprite(fmt::format("View3_outside_obj_{}.png", number), home, homeZ);
        // The tags run from 100 to 107, so none of them is 0, the value that marks a place as
        // filled.
        outside->tag = 99 + number;
        outside->run(forever(wobble()));

        Sprite* inside = addSprite(fmt::format("View3_inside_obj_{}.png", number), inBag, inBagZ);
        inside->tag = 199 + number;
        inside->visible = false;

        things.push_back({outside, inside, home, outside->tag});
        ++number;
    }
    // The water bottle is packed already.
    addSprite("View3_inside_obj_9.png", {437, 321}, 3)->tag = 208;
}

void View3_Bag_Pack::Start_Sound() { audio().play("IT'S TIME TO PACK THE BAG NOW.mp3"); }

void View3_Bag_Pack::onTouchBegan(Touches /*touches*/) {
    playWithToys();
    // closeBag moves the stage on to Closed, so a further touch there does not close the bag
    // twice.
    if (pack_stage == Stage::Packed && isTouched(hint->ringSprite)) closeBag();
}

/// The click of the thing, and the ring on its place in the bag.
void View3_Bag_Pack::answerTouch() {
    if (const Thing* thing = thingUnderFinger()) {
        hint->RoundHint(thing->object_inside->position, 0.1f);
        playClick();
    }
}

void View3_Bag_Pack::onDragBegan(Touches /*touches*/) {
    // The pointer leads into things, so subtracting its start gives the index. The list is not
    // added to after the constructor, which keeps such pointers and references good.
    if (const Thing* seen = thingUnderFinger()) pickUp(static_cast<int>(seen - things.data()));
}

View3_Bag_Pack::Thing* View3_Bag_Pack::thingUnderFinger() {
    const auto isOut = [](const Thing& thing) { return !thing.isPacked(); };
    return seenUnderFinger(things, &Thing::object_outside, isOut);
}

void View3_Bag_Pack::onTap(Touches /*touches*/) {
    if (isTapped(next_button)) pressNext();
}

void View3_Bag_Pack::onTouchMoved(Touches /*touches*/) {
    if (!is_dragging) return;

    Thing& held = things[held_index];
    held.object_outside->position = touch_point + Vec2{0, 90};
    sp_bag_pack->visible = false;
    // Any overlap of the two boxes is enough, and it is tested while the finger moves, so the
    // thing drops in without being let go.
    if (held.slot_tag == held_tag && held.object_inside->box().meets(held.object_outside->box()))
        pack(held);
}

void View3_Bag_Pack::onTouchEnded(Touches /*touches*/) {
    sp_bag_pack->visible = true;
    // pack has already cleared is_dragging, so only a thing that did not reach its place goes
    // home.
    if (is_dragging) sendHome(things[held_index]);
}

void View3_Bag_Pack::pickUp(int index) {
    Sprite& object = *things[index].object_outside;
    is_dragging = true;
    held_index = index;
    held_tag = object.tag;

    object.stopActions();
    object.position = touch_point + Vec2{0, 50};
    object.setZ(kHeldZ);

    hand->stopActions();
    park(*hand);
}

void View3_Bag_Pack::pack(Thing& thing) {
    Right_Appreciation_Sound();
    audio().play("put sound.mp3");
    letGo();

    // The place must be marked as filled before the check at the end, or the eighth thing would
    // not count and the zip would never be asked for.
    thing.slot_tag = 0;
    park(*thing.object_outside);
    thing.object_inside->visible = true;
    thing.object_inside->run(together(squash(0.2f, 1.2f, 1), rotateBy(0.4f, 360)));
    particles->ResetParticle(false, thing.object_inside->position, 0.1f);

    if (std::ranges::all_of(things, &Thing::isPacked)) askForZip();
}

void View3_Bag_Pack::sendHome(Thing& thing) {
    Wrong_Appreciation_Round();
    audio().play("wrong put.mp3");
    // letGo leaves held_index as it is, and the search in kHuddled below still needs it.
    letGo();
    // The way home takes 0.5 seconds, so the thing cannot be caught again while it is still
    // moving.
    lockTouchFor(0.7f);

    Sprite& object = *thing.object_outside;
    if (std::ranges::count(kHuddled, held_index) > 0) {
        object.run(moveTo(0.5f, thing.object_home));
        // All three are given their layers anew, 4, 5 and 6 for the indices 3, 4 and 5, so that
        // the one just held at kHeldZ goes back into its order among its neighbours.
        for (const int index : kHuddled) things[index].object_outside->setZ(index + 1);
    } else {
        // The thing keeps kHeldZ on its way and drops to z 2 on arrival. The wobble runs beside
        // the move, since one changes the scale and the other the position.
        object.run(sequence(moveTo(0.5f, thing.object_home), CCZorderChange::create(2)));
        object.run(forever(wobble()));
    }
}

void View3_Bag_Pack::letGo() {
    is_dragging = false;
    sp_bag_pack->visible = true;
    hint->HideRoundHint();
}

void View3_Bag_Pack::askForZip() {
    pack_stage = Stage::Packed;
    lockTouchFor(4);
    hint->RoundHint(kZip, 4);
    run(sequence(delay(1),
                 CCSoundAction::create("YES YOUR BAG IS READY NOW CLOSE IT PROPERLY .mp3", 4)));
}

void View3_Bag_Pack::closeBag() {
    pack_stage = Stage::Closed;
    hint->HideRoundHint();
    // At z 8 the closed bag covers the front and the packed things, so only the back is hidden by
    // hand.
    closedBag->visible = true;
    bagBack->visible = false;
    particles->ResetParticle(true, kCentre, 0.5f);
    audio().play("bag tap Zip close.mp3");

    next_button->visible = true;
    // Until now the button was hidden and also stood far to the right at x 5150, where no tap
    // could reach it.
    next_button->position = {960, 700};
    next_button->run(pulse(0.4f, Vec2{0.85f}, kButtonRest));
}

void View3_Bag_Pack::pressNext() {
    playClick();
    Set_Touch_Off();
    Set_KeyPad_Off();
    next_button->stopActions();
    next_button->run(sequence(squash(0.2f), delay(0.4f), call([this] { Navigate(); })));
}

// Both screens show the same room, so there is no fade.
void View3_Bag_Pack::Navigate() { leave(View3_Bag_Decoration::scene, 0); }

void View3_Bag_Pack::Wrong_Appreciation_Round() { playOneOf(kPlacingRefusals); }

}  // namespace zv
