// The chopping board: the omelette, the fillings, the top toast, the knife and the packet.

#include "engine/core/log.h"
#include "levels/classroom_and_lunch/lunch/cooking.h"
#include "services/extra_actions.h"

namespace zv {
namespace {

// Things waiting to come on are parked at this x. They are created there and slid in when their
// step is reached, and whatever is finished with is slid back out to it.
constexpr float kOffRight = 1500;

constexpr Vec2 kBread{262, 321};
constexpr Vec2 kHandAtBread{257, 316};
constexpr Vec2 kHandAtPlate{729, 354};
constexpr Vec2 kOverSandwich{267, 335};
constexpr Vec2 kPlate{747, 400};
constexpr Vec2 kPlateAway{kOffRight, 400};

constexpr Vec2 kInPan{723, 438};
constexpr Rect kScoopingPlace{{670, 430}, {20, 20}};

constexpr auto kMeatSpots = std::to_array<Vec2>({{167, 388}, {219, 292}, {306, 229}, {410, 264}});
constexpr auto kTomatoSpots = std::to_array<Vec2>({{196, 421}, {348, 244}});

constexpr int kFoodZ = 50;
// Laid pieces are raised above kFoodZ, so they stay in front of the food that is still being
// carried or served.
constexpr int kLaidZ = 60;

constexpr const char* kOmelettePicture = "SandwichView_omleat.png";
constexpr const char* kKnifePicture = "SandwichView_cut_spoon.png";

}  // namespace

void Cooking::buildBoard() {
    sandwich_layer = add(Layer::create());
    Layer& board = *sandwich_layer;

    board.addSprite("SandwichView_Background.png", kCentre);
    board.addSprite("SandwichView_wood_pleat.png", {264, 354});
    bread = board.addSprite("SandwichView_bread_1.png", kBread);
    // A second bread at the same spot. This one is painted into the sauce cover, while the first
    // stays on the board underneath.
    bread_copy = board.addSprite("SandwichView_bread_1.png", kBread);
    // The sauces go in before the pan and the food, but their cover has to wait until the end of
    // the build, because it paints bread_copy as soon as it is made.
    addSauces();

    pan = board.addSprite("SandwichView_pan.png", {kOffRight, 362});
    pan_omelette = board.addSprite(kOmelettePicture, {kOffRight, 362});
    items[kSpoon].sprite = board.addSprite("SandwichView_spoon.png", {kOffRight, 362});
    // A child of the spoon, so it travels with it. The omelette exists as three sprites, in the
    // pan, on the spoon and on the bread, and the steps below show one and hide another instead of
    // moving a single sprite around.
    spoon_omelette = invisible(items[kSpoon].sprite->addSprite(kOmelettePicture, {48, 431}));
    bread_omelette = invisible(board.addSprite(kOmelettePicture, {269, 327}, kFoodZ));

    addFillings();
    addPacket();
    addSauceCover();

    sandwich_bursts = board.add(ParticleSetup::create(), 1000);
    sandwich_hand = atScaleZero(board.addSprite("Hand_Indication.png", {544, 536}, 100));
    sandwich_hand->opacity = 0;
    sandwich_panel = board.add(SettingPanel::create(), 1000);
}

void Cooking::addFillings() {
    Layer& board = *sandwich_layer;
    const auto parked = [&](const std::string& picture, float y) {
        return board.addSprite(picture, {kOffRight, y}, kFoodZ);
    };
    // Sets up a run of consecutive ids from `first`. Each piece gets a sprite to carry, parked on
    // the right, and an invisible twin already lying at its place on the bread. For kMeat1 and i =
    // 2 the picture is SandwichView_cucumber_3.png and the twin lies at (306, 229).
    const auto addPieces = [&](ItemId first, const char* name, std::span<const Vec2> spots) {
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const std::string picture = fmt::format("SandwichView_{}_{}.png", name, i + 1);
            items[first + i].sprite = parked(picture, 512);
            items[first + i].twin = invisible(board.addSprite(picture, spots[i], kFoodZ));
        }
    };

    sidePlate = board.addSprite("SandwichView_pleat.png", kPlateAway);
    items[kCheese].sprite = parked("SandwichView_cheese.png", 411);
    items[kOnion1].sprite = parked("SandwichView_onion_1.png", 512);
    items[kOnion2].sprite = parked("SandwichView_onion_2.png", 301);
    addPieces(kMeat1, "cucumber", kMeatSpots);
    addPieces(kTomato1, "tomoto", kTomatoSpots);
    items[kLettuce].sprite = parked("SandwichView_veg.png", 301);
    items[kTopToast].sprite = parked("SandwichView_bread_2.png", 301);
    items[kKnife].sprite = parked(kKnifePicture, 301);
    board_arrow = invisible(board.addSprite("Arrow.png", {249, 320}, 40));
}

void Cooking::addPacket() {
    const auto put = [this](const char* picture, Vec2 at) {
        return sandwich_layer->addSprite(picture, at, kFoodZ);
    };
    Item& half1 = items[kHalf1];
    Item& half2 = items[kHalf2];
    half1.sprite = atScaleZero(put("SandwichView_cut_bread_1.png", rowOf(half1).home));
    half2.sprite = atScaleZero(put("SandwichView_cut_bread_2.png", rowOf(half2).home));

    // Everything in the packet shares kFoodZ, so the order of adding decides what covers what:
    // back, then the two halves, then front. Adding the front earlier would draw the halves over
    // it instead of inside.
    openPacketBack = put("SandwichView_open_packet_2.png", {kOffRight, 432});
    fullPacketBack = invisible(put("SandwichView_packet_fullPacket2.png", {749, 410}));
    half1.twin = atScaleZero(put("SandwichView_packet_bread_1.png", {847, 321}));
    half2.twin = atScaleZero(put("SandwichView_packet_bread_2.png", {667, 299}));
    openPacketFront = put("SandwichView_open_packet_1.png", {kOffRight, 346});
    fullPacketFront = invisible(put("SandwichView_packet_fullPacket1.png", {745, 223}));
    packet_arrow = invisible(put("Arrow.png", {740, 622}));
}

void Cooking::boardDragBegan() {
    grabFirst(itemsOf(kMayonnaise, kOnion2));
    // Meat and tomato pieces are each offered to the finger separately, so they can be taken in
    // any order. The ranges before and after go through grabFirst.
    for (Item& piece : itemsOf(kMeat1, kTomato2)) grab(piece);
    grabFirst(itemsOf(kLettuce, kHalf1));
}

// Carries what is held, then looks for finished groups. Cheese, lettuce and top toast are single
// things and call up the next step from their own lay methods. Onions, meat and tomatoes come in
// sets, so their next step has to wait here for the whole set.
void Cooking::boardTouchMoved() {
    const Items meat = itemsOf(kMeat1, kMeat4);
    const Items tomatoes = itemsOf(kTomato1, kTomato2);

    carryFirst(itemsOf(kMayonnaise, kOnion2));
    carryFirst(meat);
    carryFirst(tomatoes);
    for (Item& item : itemsOf(kLettuce, kHalf1)) {
        if (item.drag_state.dragging) carry(item);
    }

    // These checks come after the carrying, so they already see what this same move has changed.
    if (isJustComplete(itemsOf(kOnion1, kOnion2))) {
        sayAfter(1, "PLACE SOME MEAT PIECES.mp3", 2);
        serve(meat, {645, 344});
    }
    if (isJustComplete(meat)) {
        sayAfter(1, "TIME TO PUT THE TOMATOES.mp3", 2);
        serve(tomatoes, {659, 428});
    }
    if (isJustComplete(tomatoes)) {
        sayAfter(1, "PUT THE LATTUCE LEAF.mp3", 2);
        serve(itemsOf(kLettuce, kLettuce), {804, 347});
    }
    // kHalf2 stands before kHalf1 in the item order, which is why ranges that take in both halves
    // end with kHalf1.
    if (isJustComplete(itemsOf(kHalf2, kHalf1))) after(0.5f, &Cooking::fullPacket);
}

void Cooking::boardTouchEnded() { sendFirstHome(itemsOf(kMayonnaise, kHalf1)); }

// The omelette.

void Cooking::bringPan() {
    pointAfter(1, *sandwich_hand, {651, 380}, kHandAtBread);
    slide(*pan, {759, 362});
    // The omelette slides in for half a second and then wobbles. The wobble works on the scale, so
    // anyone who hides the omelette by its scale must stop its actions first.
    pan_omelette->run(sequence(backOut(moveTo(0.5f, kInPan)), squash(5, 0.95f, 1)));
    frying.play("Egg on fry pan.mp3");
    slideHome(itemsOf(kSpoon, kSpoon));
    items[kSpoon].allowed = true;
}

// Until the spoon reaches the scooping place this only lifts the omelette in front. From then on
// the omelette shows on the spoon and is gone from the pan.
void Cooking::carrySpoon(Item& spoon) {
    pan_omelette->setZ(kFoodZ + 1);
    if (!spoon.sprite->box().meets(kScoopingPlace)) return;

    spoon_omelette->visible = true;
    spoon.sprite->setZ(40);
    // Stopped before the scale is cleared: a wobble still running would set the scale again and
    // bring the omelette back into the pan.
    pan_omelette->stopActions();
    pan_omelette->scale = {};
}

// Undoes a scoop when the spoon goes home without reaching the bread, so that the omelette can be
// scooped again from the same place.
void Cooking::putSpoonBack(Item& spoon) {
    spoon_omelette->visible = false;
    spoon.sprite->setZ(kFoodZ);
    pan_omelette->position = kInPan;  // It may have been scooped up before it had arrived.
    pan_omelette->scale = {1, 1};
    pan_omelette->setZ(40);
}

void Cooking::layOmelette(Item& spoon) {
    rewardLayer();
    audio().play("ADD SOME TOMATO KETCHUP.mp3");
    spoon_omelette->visible = false;
    bread_omelette->visible = true;
    // The pan's omelette is hidden here too, whatever state the scooping left it in, before the
    // pan slides away.
    pan_omelette->stopActions();
    pan_omelette->scale = {};

    spoon.sprite->setZ(40);
    slide(*spoon.sprite, rowOf(spoon).home);
    // The spoon first returns to its home and then leaves with the pan and the pan's omelette,
    // which use the same 0.5.
    slide(*spoon.sprite, {kOffRight, 232}, 0.5f);
    slide(*pan, {kOffRight, 362}, 0.5f);
    slide(*pan_omelette, {kOffRight, kInPan.y}, 0.5f);

    // The ketchup bottle has stood on the board's layer since the build, and becomes usable only
    // now that there is an omelette to put it on.
    items[kKetchup].allowed = true;
    slideHome(itemsOf(kKetchup, kKetchup), 0.5f);
    pointAfter(1, *sandwich_hand, {427, 637}, kHandAtBread);
}

// The fillings.

void Cooking::bringCheese() {
    pointAfter(1, *sandwich_hand, kHandAtPlate, kHandAtBread);
    slide(*sidePlate, kPlate);
    slideHome(itemsOf(kCheese, kCheese));
}

/// The empty plate goes out and comes back with the next filling.
void Cooking::serve(Items next, Vec2 hintFrom) {
    // Two slides are lined up on one plate: out at 0.5, back at 1. The food uses the same 1, so it
    // arrives together with the returning plate.
    slide(*sidePlate, kPlateAway, 0.5f);
    slide(*sidePlate, kPlate, 1);
    slideHome(next, 1);
    pointAfter(1, *sandwich_hand, hintFrom, kHandAtBread);
}

void Cooking::rewardLayer() {
    audio().play("put sound.mp3");
    sandwich_bursts->ResetParticle(false, kOverSandwich, 0.5f);
}

void Cooking::layCheese(Item& cheese) {
    rewardLayer();
    cheese.sprite->position = {259, 328};
    audio().play("PUT ONION ON IT .mp3");
    serve(itemsOf(kOnion1, kOnion2), kHandAtPlate);
}

void Cooking::layOnion(Item& onion) {
    rewardLayer();
    // Each onion has a fixed resting place, chosen by its id and not by which was laid first.
    onion.sprite->position = idOf(onion) == kOnion1 ? Vec2{317, 445} : Vec2{208, 204};
    onion.allowed = true;  // Onions can be picked off again.
}

void Cooking::layOnSpot(Item& piece) {
    rewardLayer();
    // The carried sprite vanishes and its twin, placed at build time, takes over. The twin
    // therefore needs no position here, only to be seen and raised.
    piece.sprite->scale = {};
    piece.twin->visible = true;
    piece.twin->setZ(kLaidZ);
}

void Cooking::layLettuce(Item& lettuce) {
    rewardLayer();
    lettuce.sprite->position = {276, 360};
    sayAfter(1, "PLACE ANOTHER TOAST ON IT .mp3", 2);
    serve(itemsOf(kTopToast, kTopToast), kHandAtPlate);
}

void Cooking::layTopToast(Item& toast) {
    rewardLayer();
    toast.sprite->position = {262, 317};
    sayAfter(1, "TIME TO CUT THE SANDWICH .mp3", 2);
    // The plate leaves and does not come back, because the knife is slid in without it.
    slide(*sidePlate, kPlateAway, 0.5f);
    slideHome(itemsOf(kKnife, kKnife), 1);
    pointAfter(1, *sandwich_hand, {828, 333}, kHandAtBread);
}

// Cutting and wrapping.

void Cooking::carryKnife(Item& knife) {
    knife.sprite->setPicture("SandwichView_Use_cut_spoon.png");
}

void Cooking::putKnifeBack(Item& knife) { knife.sprite->setPicture(kKnifePicture); }

void Cooking::cut(Item& knife) {
    sandwich_bursts->ResetParticle(false, kOverSandwich, 0.5f);
    run(CCSoundAction::create("cutting.mp3", 1));
    // Two strokes and an exit of 0.5 seconds each. The halves appear after 1 second, just as the
    // second stroke ends at (540, 123) and the knife starts to leave.
    knife.sprite->run(sequence(moveTo(0.5f, {252, 328}), moveTo(0.5f, {540, 123}),
                               moveTo(0.5f, {kOffRight, 123})));

    after(1, &Cooking::showHalves);
    sayAfter(1, "LET'S PACK THE SANDWICH NOW .mp3", 2);
    slide(*openPacketFront, {746, 346}, 1);
    slide(*openPacketBack, {747, 432}, 1);
    pointAfter(1, *sandwich_hand, {361, 288}, {772, 435});
}

// Swaps the layered sandwich for the two cut halves. Every layer has to go, or it would show
// behind them.
void Cooking::showHalves() {
    // Where a piece has a twin, the twin is what lies on the bread, as with meat and tomatoes. The
    // others lie there as their own sprite.
    for (const Item& layer : itemsOf(kCheese, kTopToast)) {
        (layer.twin ? layer.twin : layer.sprite)->scale = {};
    }
    for (Sprite* layer : {bread, bread_copy, mayonnaise[0], mayonnaise[1], bread_omelette,
                          ketchup[0], ketchup[1]}) {
        layer->scale = {};
    }
    // The cover holds painted copies of the bread and the sauces, so shrinking the sprites does
    // not change it. It has to be moved away itself.
    park(*sauce_cover);
    for (const Item& half : itemsOf(kHalf2, kHalf1)) half.sprite->scale = {1, 1};
}

void Cooking::dropIntoPacket(Item& half) {
    const bool isLeft = idOf(half) == kHalf2;
    // Praise belongs to the left half, whichever half is dropped first.
    if (isLeft) appriciation();
    audio().play("put sound.mp3");
    sandwich_bursts->ResetParticle(false, {758, 439}, 0.5f);

    // The halves bob in opposite directions. The left goes +21 in y and then -21, so after one
    // second it is back where it started.
    const Vec2 bob{0, isLeft ? 21 : -21};
    half.sprite->scale = {};
    half.twin->scale = {1, 1};
    half.twin->run(sequence(moveBy(0.5f, bob), moveBy(0.5f, -bob)));
}

void Cooking::fullPacket() {
    fullPacketBack->visible = fullPacketFront->visible = true;
    openPacketBack->visible = openPacketFront->visible = false;
    after(0.2f, &Cooking::ThirdLayer);
}

}  // namespace zv
