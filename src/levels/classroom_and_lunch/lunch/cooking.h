// Level 9: a sandwich is toasted in the kitchen, made and wrapped on a chopping board, and packed
// into the school bag. Then three bees are shooed away from a cupcake, and the girl eats it.
#pragma once

#include <algorithm>
#include <bitset>
#include <functional>

#include "engine/nodes/particle_system.h"
#include "engine/nodes/render_target.h"
#include "engine/skeleton/skeleton.h"
#include "services/particle_setup.h"
#include "shell/screen.h"

namespace zv {

class Cooking final : public ScreenOf<Cooking> {
public:
    Cooking();

    void TouchOn() { Set_Touch_On(); }
    void TouchOff() { Set_Touch_Off(); }
    void TouchActiveDelay(float seconds);
    static void TapSound() { audio().play(""); }
    static void EntrySound() { audio().play(""); }
    void clearRenderTexture();

private:
    /// All that can be dragged, in the order in which a touch tries them.
    // clang-format off
    enum ItemId {
        kSlice2, kSlice1, kBanana, kOrange, kPacket, kMilk, kCupcake,
        kMayonnaise, kSpoon, kKetchup, kCheese, kOnion1, kOnion2,
        kMeat1, kMeat2, kMeat3, kMeat4, kTomato1, kTomato2,
        kLettuce, kTopToast, kKnife, kHalf2, kHalf1,
        kItemCount
    };
    // clang-format on

    struct DragState {
        bool dragging = false;  // It outlasts a tap, so the next stroke takes the item along.
        bool missed = false;    // Moved, but not to its target. Of a bottle: `bottle_rubbed`.
    };

    struct Item {
        Sprite* sprite = nullptr;
        Sprite* twin = nullptr;  // What shows in its stead once it is placed, if anything.
        bool allowed = true;
        DragState drag_state;
        int placed_count = 0;
    };

    using Items = std::span<Item>;
    using Hook = void (Cooking::*)(Item&);

    /// What a kind of item does besides following the finger.
    struct Manner {
        Hook grabbed = nullptr;
        Hook carried = nullptr;
        Hook sentHome = nullptr;
    };

    struct Row {
        Vec2 home;
        Vec2 grabOffset;
        int heldZ;
        Sprite* Cooking::*target;  // Null for what goes to its twin, and for the bottles.
        Hook accepted;
        Manner manner{};
    };

    struct Bee {
        Skeleton* body = nullptr;
        bool killed = false;
        int placed_count = 0;
    };

    using Sauce = std::array<Sprite*, 2>;
    static constexpr std::size_t kProbeCount = 49;

    // The screen: cooking.cpp.

    void onTouchBegan(Touches touches) override;
    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    void backKeyPressed() override;
    void EnabledKeyBack() { Set_KeyPad_On(); }

    bool isCarrying() const override;
    bool isInKitchen() const { return kitchen_layer->position.x == 0; }
    SettingPanel& currentPanel() const { return isInKitchen() ? *kitchen_panel : *sandwich_panel; }
    void showOnly(Layer& layer);

    /// Unless `isDue` says that the child has already done what the line asks for.
    void sayAfter(float wait, const char* clip, float seconds, std::function<bool()> isDue = {});
    static void appriciation();

    static void hint_loop(Sprite& pointer, Vec2 from, Vec2 to);
    static void pointAfter(float wait, Sprite& hand, Vec2 from, Vec2 to);
    static void stopHint(Sprite& pointer);

    static Sprite* atScaleZero(Sprite* sprite);
    static Sprite* invisible(Sprite* sprite);
    static void slide(Node& node, Vec2 to, float wait = 0);

    /// True once: when it is first asked after the last of a group was placed.
    template <class Group>
    static bool isJustComplete(Group&& group) {
        const auto isPlaced = [](const auto& member) { return member.placed_count == 1; };
        if (!std::ranges::all_of(group, isPlaced)) return false;
        group.front().placed_count = 5;
        return true;
    }

    // Dragging: items.cpp.

    Items itemsOf(ItemId first, ItemId last) { return {&items[first], &items[last] + 1}; }
    ItemId idOf(const Item& item) const { return static_cast<ItemId>(&item - items.data()); }
    const Row& rowOf(const Item& item) const;

    bool grabFirst(Items group);
    bool carryFirst(Items group);
    bool sendFirstHome(Items group);
    bool grab(Item& item);
    bool isGrabbable(const Item& item);
    bool isCovered(const Item& item);
    void carry(Item& item);
    bool hasReachedTarget(const Item& item) const;
    void slideHome(Items group, float wait = 0);

    // Toast, school bag and cupcake: kitchen.cpp.

    void buildKitchen();
    void addToastScene();
    void addBagScene();
    void kitchenTouchBegan();
    void kitchenDragBegan();
    void kitchenTouchMoved();
    void kitchenTouchEnded();

    void takeSlice(Item& slice);
    void putSliceBack(Item& slice);
    void dropIntoToaster(Item& slice);
    void switchArrow();
    bool grabLever();
    void letGoOfLever();
    bool pullLever();
    void popToast();
    void layerSecond();

    void ThirdLayer();
    void takeForBag(Item& item);
    void carryPacket(Item& packet);
    void putPacketBack(Item& packet);
    void putOnTray(Item& item);
    void dropIntoBag(Item& item);
    void closeBag();

    void offerCupcake();
    void eatCupcake(Item& cupcake);

    // Mayonnaise and ketchup: sauces.cpp.

    void addSauces();
    void addSauceCover();
    void setRenderTexture();
    void catchupTexture();
    void takeMayonnaise(Item& bottle);
    void takeKetchup(Item& bottle);
    void rub(Item& bottle);
    void setIsSFX();
    void standBottle(Item& bottle);
    void finishSauce(Item& bottle, const char* nextInstruction);
    void finishMayonnaise(Item& bottle);
    void finishKetchup(Item& bottle);

    // From the omelette to the packet: sandwich.cpp.

    void buildBoard();
    void addFillings();
    void addPacket();
    void boardDragBegan();
    void boardTouchMoved();
    void boardTouchEnded();

    void bringPan();
    void carrySpoon(Item& spoon);
    void putSpoonBack(Item& spoon);
    void layOmelette(Item& spoon);

    void bringCheese();
    void serve(Items next, Vec2 hintFrom);
    void rewardLayer();
    void layCheese(Item& cheese);
    void layOnion(Item& onion);
    void layOnSpot(Item& piece);
    void layLettuce(Item& lettuce);
    void layTopToast(Item& toast);

    void carryKnife(Item& knife);
    void putKnifeBack(Item& knife);
    void cut(Item& knife);
    void showHalves();
    void dropIntoPacket(Item& half);
    void fullPacket();

    // The girl and the bees: characters.cpp.

    void addGirl();
    void react(const char* animation);
    void cheer();
    void eat();
    void restartGirlIdling();
    void girlIdleAnimation();
    void girlSad();

    void addBees();
    void callBees();
    void beeSound();
    void restartBeeIdling();
    void beeAnimation();
    bool tapBee();
    void killBee(std::size_t index);

    std::array<Item, kItemCount> items;
    Touch stroke{};  // The move being handled, in the screen's own space.

    Layer* kitchen_layer;
    ParticleSetup* kitchen_bursts;
    SettingPanel* kitchen_panel;
    Sprite* kitchen_hand;

    std::vector<Sprite*> toastScene;
    std::array<Sprite*, 2> toasts;
    Sprite* toaster_arrow;
    Sprite* lever;
    Sprite* lever_guide;
    bool lever_enabled = false;
    bool lever_grabbed = false;
    bool lever_moved = false;

    Sprite* bagShadow;
    Sprite* bagBack;
    Sprite* bagFront;
    Sprite* closedBag;
    Sprite* bag_arrow;
    Sprite* tray;

    Skeleton* lunch_girl;
    Sprite* mouth_target;
    ParticleSystem* eating_particles;
    std::array<Bee, 3> lunch_bees;
    std::array<Sprite*, 3> bee_sparkles;
    LoopedEffect crying;
    LoopedEffect buzzing;

    Layer* sandwich_layer;
    ParticleSetup* sandwich_bursts;
    SettingPanel* sandwich_panel;
    Sprite* sandwich_hand;
    Sprite* bread;
    Sprite* bread_copy;

    Sauce mayonnaise;
    Sauce ketchup;
    RenderTarget* sauce_cover;  // The sandwich as it was before the sauce, which lies beneath.
    Sprite* sauce_brush;
    std::array<Sprite*, kProbeCount> coverage_probes;
    std::bitset<kProbeCount> coverage_hits;
    bool capture_pending = false;
    bool ketchup_captured = false;
    bool spread_sound_busy = false;
    EffectId spread_sound_id = 0;

    Sprite* pan;
    Sprite* pan_omelette;
    Sprite* spoon_omelette;
    Sprite* bread_omelette;
    LoopedEffect frying;

    Sprite* sidePlate;
    Sprite* board_arrow;
    Sprite* openPacketBack;
    Sprite* openPacketFront;
    Sprite* fullPacketBack;
    Sprite* fullPacketFront;
    Sprite* packet_arrow;
};

}  // namespace zv
