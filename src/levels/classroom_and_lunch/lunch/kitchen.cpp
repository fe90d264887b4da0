// The kitchen: first the toast and, once the sandwich is wrapped, the school bag and the cupcake.

#include "levels/classroom_and_lunch/lunch/cooking.h"

namespace zv {
namespace {

// Builds the kitchen layer and runs its two acts. Two slices in the toaster enable the lever, a
// pull and release pops the toast, and `layerSecond` hands over to the chopping board.
// `ThirdLayer` brings the kitchen back with the bag, where each packed item unlocks the next; the
// full bag calls the bees, and the last bee's going offers the cupcake. The touch handlers try
// slices, lever, bag items and cupcake in that order, and progress lives in the items' `allowed`
// and `placed_count` and in three lever flags.
constexpr Vec2 kOverFrontSlot{766, 303};
constexpr Vec2 kOverBackSlot{689, 321};
constexpr Vec2 kBesideLever{901, 222};
constexpr Vec2 kOverToaster{722, 273};

constexpr Vec2 kLeverUp{868, 208};
// Limits for the finger's height in `pullLever`; a touch outside them leaves the lever where it
// is.
constexpr float kLeverLowest = 146;
constexpr float kLeverHighest = 220;

constexpr Vec2 kBagArrow{776, 262};
constexpr Vec2 kBagMouth{770, 303};
constexpr Vec2 kTray{301, 104};
constexpr Vec2 kMouth{490, 359};

// Between the back of the bag, at the default z, and its front at 10, so that a packed item sinks
// behind the front.
constexpr int kInBagZ = 5;
constexpr int kBagFrontZ = 10;

constexpr const char* kPacketPicture = "SandwichView_packet.png";

}  // namespace

void Cooking::buildKitchen() {
    kitchen_layer = add(Layer::create());
    Layer& kitchen = *kitchen_layer;

    kitchen.addSprite("CookingViewBg.png", kCentre);
    // Added after the background and before the table, so she stands between the two.
    addGirl();
    mouth_target = invisible(kitchen.addSprite("intersect_img.png", kMouth));
    // Acceptance compares boxes, so the scale makes the cupcake come close to the mouth before it
    // is eaten.
    mouth_target->scale = Vec2{0.1f};
    kitchen.addSprite("CookingViewtable.png", {512, 93});
    addToastScene();
    addBagScene();
    addBees();

    eating_particles = kitchen.add(ParticleSystem::create("eating_particale.plist", kMouth), 20);
    eating_particles->stop();
    kitchen_bursts = kitchen.add(ParticleSetup::create(), 1000);
    kitchen_panel = kitchen.add(SettingPanel::create(), 1000);

    kitchen_hand = kitchen.addSprite("Hand_Indication.png", {}, 100);
    // `hint_loop` fades the hand in after half a second, so until then it is not seen at its
    // starting place.
    kitchen_hand->opacity = 0;
    pointAfter(0, *kitchen_hand, {369, 130}, {733, 194});
}

void Cooking::addToastScene() {
    const auto put = [this](const char* picture, Vec2 at, int z = 0) {
        // `emplace_back` returns the new element, so each sprite is both listed for `ThirdLayer`
        // to clear away and handed to the caller.
        return toastScene.emplace_back(kitchen_layer->addSprite(picture, at, z));
    };
    put("CookingViewtoster_shadow.png", {719, 79});
    put("CookingViewwood_pleat.png", {243, 114});
    put("CookingViewbread.png", {218, 213});

    // The toaster comes in three layers, with a slot between each two.
    put("CookingViewtoster_full.png", {735, 170});
    items[kSlice1].twin = atScaleZero(put("CookingViewbread_in_toster_1.png", {698, 257}));
    toasts[0] = atScaleZero(put("CookingViewTosted_bread_1.png", {690, 205}));
    put("CookingViewtoster_cut_2.png", {773, 167});
    items[kSlice2].twin = atScaleZero(put("CookingViewbread_in_toster_2.png", {762, 238}));
    toasts[1] = atScaleZero(put("CookingViewTosted_bread_2.png", {761, 194}));
    put("CookingViewtoster_cut_1.png", {800, 164});
    // The toasts are placed by the middle of their bottom edge, unlike the sprites around them.
    for (Sprite* toast : toasts) toast->anchor = {0.5f, 0};

    lever = put("CookingViewtoster_button.png", kLeverUp, 2);
    lever_guide = invisible(put("CookingViewtoster_cut_2Dummy.png", {857, 177}));
    toaster_arrow = atScaleZero(put("Arrow.png", kOverFrontSlot, 2));
    // `rowOf` needs only the item's place in the array, so it works before the sprite is set.
    items[kSlice1].sprite = put("CookingViewbread_1.png", rowOf(items[kSlice1]).home);
    items[kSlice2].sprite = put("CookingViewbread_2.png", rowOf(items[kSlice2]).home);
}

void Cooking::addBagScene() {
    Layer& kitchen = *kitchen_layer;
    // The bag waits far to the right until `ThirdLayer` slides it in.
    bagShadow = kitchen.addSprite("SandwichView_bag_shadow.png", {1500, 65});
    bagBack = kitchen.addSprite("SandwichView_bag_2.png", {1500, 315});
    bagFront = kitchen.addSprite("SandwichView_bag_1.png", {1500, 138}, kBagFrontZ);
    closedBag =
        atScaleZero(kitchen.addSprite("SandwichView_close_bag.png", {793, 234}, kBagFrontZ));
    bag_arrow = atScaleZero(kitchen.addSprite("Arrow.png", kBagArrow, 2));

    tray = kitchen.addSprite("SandwichView_Final_pleat.png", {-500, kTray.y});
    for (const auto& [id, picture] : {std::pair{kPacket, kPacketPicture},
                                      {kMilk, "SandwichView_milk.png"},
                                      {kOrange, "SandwichView_orang.png"},
                                      {kBanana, "SandwichView_banana.png"},
                                      {kCupcake, "SandwichView_cupcake.png"}}) {
        // Starting at the height of its own home, each item comes in level: the milk goes from
        // (-500, 152) to (161, 152).
        items[id].sprite = kitchen.addSprite(picture, {-500, rowOf(items[id]).home.y});
    }
}

void Cooking::kitchenTouchBegan() {
    tapBee();
    // Asked on each touch, but true only once, right after the third bee is killed; before that
    // some bee still has a count of 0.
    if (isJustComplete(lunch_bees)) offerCupcake();
}

void Cooking::kitchenDragBegan() {
    // The first success ends the search, so one touch never takes both a slice and the lever.
    if (grabFirst(itemsOf(kSlice2, kSlice1)) || grabLever()) return;
    if (grabFirst(itemsOf(kBanana, kMilk))) return;
    grab(items[kCupcake]);
}

void Cooking::kitchenTouchMoved() {
    if (carryFirst(itemsOf(kSlice2, kSlice1)) || pullLever()) return;
    carryFirst(itemsOf(kBanana, kCupcake));
    // Checked straight after the carry, so the bag closes on the very move that drops the last
    // item, without waiting for the release.
    if (isJustComplete(itemsOf(kBanana, kMilk))) closeBag();
}

void Cooking::kitchenTouchEnded() {
    if (sendFirstHome(itemsOf(kSlice2, kSlice1))) return;
    // A lever that has moved pops the toast wherever the finger lets go; one merely held is made
    // ready for another try.
    if (lever_moved) return popToast();
    if (lever_grabbed) letGoOfLever();
    sendFirstHome(itemsOf(kBanana, kCupcake));
}

// The toast.

void Cooking::takeSlice(Item& slice) {
    react("Down_Cross_Left");
    if (idOf(slice) == kSlice1) return hint_loop(*toaster_arrow, kOverBackSlot, {689, 310});
    hint_loop(*toaster_arrow, kOverFrontSlot, {766, 294});
}

void Cooking::putSliceBack(Item& slice) {
    stopHint(*kitchen_hand);
    stopHint(*toaster_arrow);
    slice.sprite->stopActions();
    slice.sprite->position = rowOf(slice).home;
    // `carry` raised the slice to 20, so it has to be lowered again.
    slice.sprite->setZ(0);
}

/// Either slice may go in first, and the toaster is switched on once both are in.
void Cooking::dropIntoToaster(Item& slice) {
    const bool isFront = idOf(slice) == kSlice2;
    // The other slice is asked, since `carry` has already counted this one. If the front slice
    // goes in first, the back one has 0 and the arrow moves to the back slot; when the back one
    // follows, the front has 1 and the arrow goes to the lever.
    const bool isLast = items[isFront ? kSlice1 : kSlice2].placed_count > 0;
    if (isFront) appriciation();
    audio().play("put sound.mp3");
    kitchen_bursts->ResetParticle(false, kOverToaster, 0.5f);
    react("Down_Cross_Right");

    // The dragged slice vanishes and its twin, which sits between the toaster's layers, takes its
    // place.
    slice.sprite->scale = {};
    slice.twin->scale = {1, 1};
    stopHint(*toaster_arrow);
    toaster_arrow->position = isLast ? kBesideLever : isFront ? kOverBackSlot : kOverFrontSlot;
    if (isLast) after(0.5f, &Cooking::switchArrow);
}

void Cooking::switchArrow() {
    audio().play("SWITCH ON THE TOASTER .mp3");
    lever_enabled = true;
    hint_loop(*toaster_arrow, kBesideLever, {902, 193});
}

bool Cooking::grabLever() {
    if (!lever_enabled || !isTouched(lever)) return false;

    react("Down_Cross_Right");
    // Switched off while the lever is held. Only `letGoOfLever` switches it on again, so after
    // `popToast` the lever stays dead.
    lever_enabled = false;
    lever_grabbed = true;
    return true;
}

/// A pull that did not move it lets it go with its finger, and it waits to be pulled again.
void Cooking::letGoOfLever() {
    lever_grabbed = false;
    lever_enabled = true;
}

bool Cooking::pullLever() {
    if (!lever_grabbed) return false;
    // Still true, because the lever is held: false would let the move go on to the bag items. A
    // touch at y = 130 thus changes nothing.
    if (touch_point.y < kLeverLowest || touch_point.y > kLeverHighest) return true;

    kitchen_panel->HideSettingPanel();
    if (lever->box().meets(lever_guide->box())) {
        stopHint(*toaster_arrow);
        lever->position.y = touch_point.y;
        // From here on the release leads to `popToast` instead of `letGoOfLever`.
        lever_moved = true;
    }
    return true;
}

void Cooking::popToast() {
    lever->run(moveTo(0.3f, kLeverUp));
    lever_grabbed = lever_moved = false;
    audio().play("toster button tap to bread out.mp3");
    kitchen_bursts->ResetParticle(false, kOverToaster, 0.5f);

    // The scaling takes no time, so the toast appears at full size as its jump begins.
    const auto jumpUp = [] { return together(scaleTo(0, 1), jumpBy(0.3f, {}, 20)); };
    toasts[0]->run(jumpUp());
    // Starts as the first toast lands, so the two pop up in turn.
    toasts[1]->run(sequence(delay(0.3f), jumpUp()));
    // `cheer` does not touch the timer, so a random act could otherwise cut her joy short.
    cancel(&Cooking::girlIdleAnimation);
    cheer();
    after(0.5f, &Cooking::layerSecond);
}

void Cooking::layerSecond() {
    cancel(&Cooking::girlIdleAnimation);
    pointAfter(0, *sandwich_hand, {544, 536}, {257, 316});
    audio().play("PUT SOME SAUCE.mp3");
    // Parking the kitchen moves it off x = 0, which makes `isInKitchen` false and sends later
    // touches to the board.
    showOnly(*sandwich_layer);
}

// The school bag.

void Cooking::ThirdLayer() {
    pointAfter(0, *kitchen_hand, {341, 67}, {753, 230});
    audio().play("PACK EVERYTHING IN THE SCHOOL BAG .mp3");
    showOnly(*kitchen_layer);

    // A slice that was left over may still count as held, with its arrow bobbing.
    items[kSlice2].drag_state = {};
    stopHint(*toaster_arrow);
    for (Sprite* thing : toastScene) park(*atScaleZero(thing));

    slide(*bagShadow, {789, 65});
    slide(*bagBack, {778, 315});
    slide(*bagFront, {779, 138});
    slide(*tray, kTray);
    // The cupcake is left out of this range; `closeBag` brings it in later.
    slideHome(itemsOf(kBanana, kMilk));
}

void Cooking::takeForBag(Item& /*item*/) {
    react("Down_Cross_Left");
    hint_loop(*bag_arrow, kBagArrow, {776, 245});
}

void Cooking::carryPacket(Item& packet) {
    // Stays on if the packet is accepted, so it goes into the bag with this picture; only a miss
    // restores the other.
    packet.sprite->setPicture("SandwichView_packet_in_bag.png");
}

void Cooking::putPacketBack(Item& packet) {
    packet.sprite->setPicture(kPacketPicture);
    putOnTray(packet);
}

void Cooking::putOnTray(Item& item) {
    stopHint(*bag_arrow);
    item.sprite->setZ(0);
}

void Cooking::dropIntoBag(Item& item) {
    appriciation();
    audio().play("put sound.mp3");
    kitchen_bursts->ResetParticle(false, kBagMouth, 0.7f);
    react("Down_Cross_Right");
    stopHint(*bag_arrow);

    const ItemId id = idOf(item);
    if (id == kPacket) item.sprite->scale = Vec2{0.85f};
    item.sprite->setZ(kInBagZ);
    // First to the mouth of the bag, then down behind its front, and gone after 0.6 seconds.
    item.sprite->run(sequence(moveTo(0.3f, kBagMouth),
                              moveTo(0.3f, id == kPacket ? Vec2{775, 160} : Vec2{770, 130}),
                              scaleTo(0, 0)));
    // Milk is the last to be packed. The next id is the cupcake, which must stay locked until the
    // bees are gone, and the table below has no fourth entry.
    if (id == kMilk) return;

    // Indexed by what was just packed: after the banana, the index is 0, the orange is unlocked
    // and the hand starts from (466, 108).
    constexpr auto kAtOrangePacketMilk = std::to_array<Vec2>({{466, 108}, {340, 172}, {179, 107}});
    items[id + 1].allowed = true;
    pointAfter(0, *kitchen_hand, kAtOrangePacketMilk[id - kBanana], {772, 208});
}

void Cooking::closeBag() {
    // The milk needs 0.6 seconds to disappear, so after 1 second the open halves can give way to
    // the closed bag with nothing left showing.
    for (Sprite* half : {bagFront, bagBack}) half->run(sequence(delay(1), scaleTo(0, 0)));
    closedBag->run(sequence(delay(1), scaleTo(0, 1)));

    // The tray goes out empty, and comes back with the cupcake and the bees after it.
    const Item& cupcake = items[kCupcake];
    // The tray starts back after 1 + 0.5 + 0.5 = 2 seconds, the delay the cupcake has too, so both
    // arrive at 2.5.
    tray->run(sequence(delay(1), moveTo(0.5f, {-300, kTray.y}), delay(0.5f), moveTo(0.5f, kTray)));
    cupcake.sprite->run(sequence(delay(2), moveTo(0.5f, rowOf(cupcake).home)));
    callBees();
}

// The cupcake.

void Cooking::offerCupcake() {
    // Must come before `cheer`, whose clip it would otherwise cut off.
    audio().stopAllEffects();
    // The cupcake can be taken at once, so a quick child may have eaten it within these 2 seconds;
    // the line is then dropped.
    sayAfter(2, "YOU CAN ENJOY THE CUP CAKE NOW .mp3", 2,
             [this] { return items[kCupcake].placed_count == 0; });
    pointAfter(2, *kitchen_hand, {319, 126}, {492, 308});
    items[kCupcake].allowed = true;
    cheer();
    // Needed because `girlSad` and `killBee` cancelled the timer and `cheer` does not start it.
    restartGirlIdling();
}

void Cooking::eatCupcake(Item& cupcake) {
    audio().play("put sound.mp3");
    eat();
    audio().play("HMM IT SEEMS TO BE VERY DELICIOUS .mp3");
    sayAfter(3, "YO ALMOST READY FOR THE SCHOOL .mp3", 3);
    eating_particles->restart();
    // Wherever it touched the target, the cupcake is set at the mouth, so that it shrinks there.
    cupcake.sprite->position = {489, 356};
    cupcake.sprite->run(scaleTo(0.5f, 0));

    kitchen_bursts->ResetParticle(false, {485, 360}, 0.7f);
    kitchen_bursts->ResetParticle(true, kCentre, 2.5f);

    // The panel is the way out, so it does not wait for a release that may never come.
    kitchen_panel->ShowSettingPanel();
    kitchen_panel->openAndInvite();
}

}  // namespace zv
