// The things that can be dragged: their table, and the one routine that drags them all.

#include "levels/classroom_and_lunch/lunch/cooking.h"

namespace zv {

// Drags every item of the level through one routine driven by a table of rows. A touch goes
// through `grab`, each move through `carry` and a release through `sendFirstHome`, with the row's
// hooks adding what is special to an item. The state passed between them is `drag_state`,
// `allowed` and `placed_count`. A row is found by the item's position in `items`, so the rows must
// stand in the order of `ItemId`; the assertion checks only their number.
const Cooking::Row& Cooking::rowOf(const Item& item) const {
    using C = Cooking;
    // The three hooks run when the item is taken, on each move and when it is sent home; null
    // means that nothing extra happens.
    constexpr Manner kSlice{&C::takeSlice, nullptr, &C::putSliceBack};
    constexpr Manner kForBag{&C::takeForBag, nullptr, &C::putOnTray};
    constexpr Manner kPacketForBag{&C::takeForBag, &C::carryPacket, &C::putPacketBack};
    constexpr Manner kTreat{nullptr, nullptr, &C::putOnTray};
    constexpr Manner kWhiteSauce{&C::takeMayonnaise, &C::rub, &C::standBottle};
    constexpr Manner kRedSauce{&C::takeKetchup, &C::rub, &C::standBottle};
    constexpr Manner kScoop{nullptr, &C::carrySpoon, &C::putSpoonBack};
    constexpr Manner kBlade{nullptr, &C::carryKnife, &C::putKnifeBack};

    // clang-format off
    static constexpr auto kRows = std::to_array<Row>({
        // home      offset      z   target              accepted              manner
        {{317, 177}, {0, 0},     20, &C::toaster_arrow,  &C::dropIntoToaster,  kSlice},
        {{278, 186}, {0, 0},     20, &C::toaster_arrow,  &C::dropIntoToaster,  kSlice},
        {{311, 135}, {0, 0},     20, &C::bag_arrow,      &C::dropIntoBag,      kForBag},  // Banana
        {{442, 130}, {0, 50},    20, &C::bag_arrow,      &C::dropIntoBag,      kForBag},  // Orange
        {{311, 232}, {0, 0},     20, &C::bag_arrow,      &C::dropIntoBag,      kPacketForBag},
        {{161, 152}, {0, 50},    20, &C::bag_arrow,      &C::dropIntoBag,      kForBag},  // Milk
        {{292, 194}, {0, 50},    20, &C::mouth_target,   &C::eatCupcake,       kTreat},

        {{505, 573}, {-50, -50}, 40, nullptr,            &C::finishMayonnaise, kWhiteSauce},
        {{919, 232}, {0, 0},     50, &C::bread_omelette, &C::layOmelette,      kScoop},
        {{418, 716}, {-50, -50}, 50, nullptr,            &C::finishKetchup,    kRedSauce},
        {{750, 411}, {0, 0},     60, &C::bread_omelette, &C::layCheese},
        {{708, 512}, {0, 50},    60, &C::bread_omelette, &C::layOnion},
        {{785, 301}, {0, 50},    60, &C::bread_omelette, &C::layOnion},
        {{660, 510}, {0, 50},    60, nullptr,            &C::layOnSpot},  // Meat
        {{641, 371}, {0, 50},    60, nullptr,            &C::layOnSpot},
        {{771, 285}, {0, 50},    60, nullptr,            &C::layOnSpot},
        {{885, 393}, {0, 50},    60, nullptr,            &C::layOnSpot},
        {{697, 491}, {0, 50},    60, nullptr,            &C::layOnSpot},  // Tomato
        {{823, 317}, {0, 50},    60, nullptr,            &C::layOnSpot},
        {{758, 427}, {0, 100},   60, &C::bread_omelette, &C::layLettuce},
        {{757, 404}, {0, 100},   60, &C::board_arrow,    &C::layTopToast},
        {{757, 404}, {0, 50},    70, &C::board_arrow,    &C::cut,              kBlade},
        {{262, 269}, {0, 100},   50, &C::packet_arrow,   &C::dropIntoPacket},
        {{284, 372}, {0, 100},   50, &C::packet_arrow,   &C::dropIntoPacket},
    });
    // clang-format on
    static_assert(kRows.size() == kItemCount);
    return kRows[idOf(item)];
}

/// Of a group that lie on one another, the one that the child sees under the finger.
bool Cooking::grabFirst(Items group) {
    // Covered items are left out of the search itself, so an item hidden under the finger cannot
    // win and then be refused by `grab`.
    const auto isAllowed = [this](const Item& item) { return item.allowed && !isCovered(item); };
    Item* seen = seenUnderFinger(group, &Item::sprite, isAllowed);
    return seen && grab(*seen);
}

bool Cooking::grab(Item& item) {
    if (!isGrabbable(item)) return false;

    // Called before the flag is set, and before the pointing hand is stopped. For a slice it is
    // `takeSlice`, which starts the arrow over the toaster.
    if (const Hook grabbed = rowOf(item).manner.grabbed) (this->*grabbed)(item);
    stopHint(isInKitchen() ? *kitchen_hand : *sandwich_hand);
    item.drag_state.dragging = true;
    return true;
}

bool Cooking::isGrabbable(const Item& item) {
    return item.allowed && isTouched(item.sprite) && !isCovered(item);
}

/// Whether something placed, drawn over the item, shows under the finger and hides it there, as the
/// top toast hides the onions.
bool Cooking::isCovered(const Item& item) {
    const auto hides = [this](const Node& node) {
        return std::ranges::any_of(items, [&](const Item& placed) {
            const Sprite& sprite = *placed.sprite;
            // Anything not allowed counts as a cover, provided it can be seen and its picture is
            // not clear at the touched point. An item that can still be dragged never hides
            // another here.
            return &sprite == &node && !placed.allowed && sprite.visible && sprite.opacity > 0 &&
                   isTouched(&sprite) && !sprite.isClearAt(touch_point);
        });
    };
    bool isDrawnOver = false;
    bool isHidden = false;
    forEach([&](Node& node) {
        // This relies on nodes being visited in drawing order: those met before the item lie
        // beneath it and are ignored.
        if (&node == item.sprite)
            isDrawnOver = true;
        else if (isDrawnOver && !isHidden)
            isHidden = hides(node);
    });
    return isHidden;
}

bool Cooking::carryFirst(Items group) {
    const auto held =
        std::ranges::find_if(group, [](const Item& item) { return item.drag_state.dragging; });
    if (held == group.end()) return false;
    carry(*held);
    return true;
}

/// An item is accepted as soon as it touches its target: the child need not let go.
void Cooking::carry(Item& item) {
    const Row& row = rowOf(item);
    currentPanel().HideSettingPanel();

    // Caught on its way home, it would fly on there even from the sandwich.
    item.sprite->stopActions();
    // With the offset {0, 50}, a touch at (500, 300) puts the item at (500, 350), where the finger
    // does not hide it.
    item.sprite->position = touch_point + row.grabOffset;
    item.sprite->setZ(row.heldZ);
    if (row.manner.carried) (this->*row.manner.carried)(item);

    // Worked out anew on each move, so it tells where the last move left the item. After a tap
    // without a move it stays false, and the release sends nothing home.
    item.drag_state.missed = !hasReachedTarget(item);
    if (item.drag_state.missed) return;

    // All state is settled before the accepting hook runs, because hooks such as `dropIntoToaster`
    // and `dropIntoBag` read or change the state of other items.
    item.drag_state.dragging = false;
    item.allowed = false;
    // A count above 1 is kept: the 5 that `isJustComplete` leaves as its mark must not drop to 1,
    // or the group would be complete a second time.
    item.placed_count = std::max(item.placed_count, 1);
    (this->*row.accepted)(item);
}

bool Cooking::hasReachedTarget(const Item& item) const {
    const Row& row = rowOf(item);
    // A row without a target falls back on the twin. A bottle with neither is done when all 49
    // coverage bits are set.
    const Sprite* target = row.target ? this->*row.target : item.twin;
    return target ? item.sprite->box().meets(target->box()) : coverage_hits.all();
}

bool Cooking::sendFirstHome(Items group) {
    const auto astray =
        std::ranges::find_if(group, [](const Item& item) { return item.drag_state.missed; });
    if (astray == group.end()) return false;

    const Row& row = rowOf(*astray);
    // Clears both flags, so the next stroke has to grab the item anew.
    astray->drag_state = {};
    slide(*astray->sprite, row.home);
    // Comes after the slide so that a hook can overrule it: `putSliceBack` stops the movement and
    // sets the slice down at home at once.
    if (row.manner.sentHome) (this->*row.manner.sentHome)(*astray);
    return true;
}

void Cooking::slideHome(Items group, float wait) {
    for (const Item& item : group) slide(*item.sprite, rowOf(item).home, wait);
}

}  // namespace zv
