/*
 * Opens a shutter on a dirty bus and then hands out five tools, one stage after another. dueTool
 * is the tool whose turn it is and held_tool the one under the finger; grab() and letGo() are a
 * pair that start and stop the sounds, particles and frame updates of the held tool. Each movement
 * of the finger goes to the work method of that tool, which calls the matching finish method once
 * it has counted enough. The finish methods share finishStage(), send the old tool away and make
 * the next one due, until the last leads to the inside of the bus.
 */
#include "levels/clock_and_bus/bus_wash.h"

#include "engine/core/log.h"
#include "levels/clock_and_bus/bus_interior.h"
#include "services/extra_actions.h"

namespace zv {
namespace {

// A tool begins at start, out of view above or below, and is brought to home, where it waits and
// where it returns when it is let go.
struct ToolPlaces {
    Vec2 start;
    Vec2 home;
};

// The order is that of the Tool enum, where a tool's number less one is its index, and not the
// order in which the tools come in.
constexpr auto kTools = std::to_array<ToolPlaces>({
    {{713, 1784}, {713, 784}},   // Shower
    {{945, -1688}, {945, 188}},  // Vacuum
    {{419, 1613}, {419, 613}},   // Soap
    {{930, -169}, {930, 169}},   // Spray
    {{914, -649}, {914, 149}},   // Towel
});

constexpr auto kBubbles = std::to_array<Vec2>({
    {388, 499}, {514, 520}, {612, 520}, {743, 517}, {749, 455}, {639, 457}, {513, 456}, {377, 453},
    {366, 399}, {529, 398}, {648, 399}, {743, 402}, {741, 350}, {609, 345}, {477, 342}, {306, 353},
    {232, 301}, {375, 303}, {514, 295}, {671, 289}, {749, 296}, {746, 242}, {602, 239}, {465, 241},
    {355, 243}, {238, 247}, {277, 191}, {400, 188}, {538, 188}, {644, 189}, {748, 192},
});

/// Where water runs down the bus. Each trickle has two drops.
struct Trickle {
    Vec2 top;
    float length;
    float seconds;
};

constexpr auto kTrickles = std::to_array<Trickle>({
    {{393, 497}, 150, 5},
    {{555, 527}, 150, 5},
    {{684, 524}, 150, 5},
    {{763, 516}, 150, 5},
    {{303, 341}, 20, 3},
});

// Both vacuum_spots and spray_spots begin as copies of this, since each tool uses up its own. The
// number of entries must equal kSpotCount, or the constructor does not compile.
constexpr auto kSpots = std::to_array<Vec2>({
    {764, 230}, {705, 271}, {630, 206}, {527, 208}, {437, 277}, {345, 209}, {221, 227},
    {226, 326}, {380, 349}, {581, 349}, {753, 351}, {762, 456}, {628, 470}, {517, 471},
    {415, 464}, {324, 454}, {377, 521}, {530, 538}, {655, 533}, {774, 515},
});

constexpr Vec2 kOutAtTheTop{0, 1500};

ActionPtr waitingPulse() { return pulse(0.3f, 0.8f, 1.0f); }

ActionPtr sinkAwayAt(Vec2 place) { return sequence(moveTo(0.5f, place), moveBy(1, {0, -1000})); }

ParticleSystem* addIdleEffect(Sprite& tool, const char* plist, Vec2 at) {
    ParticleSystem* effect = tool.add(ParticleSystem::create(plist, at));
    effect->stop();
    return effect;
}

}  // namespace

View5_Bus_cleaning::View5_Bus_cleaning()
    : ScreenOf("ZNDV_Bus_Cleaning"), vacuum_spots(kSpots), spray_spots(kSpots) {
    sp_bus_clean = addSettingPanel();
    Wash_particle = add(ParticleSetup::create(), 1000);
    Hints = add(HintAnimation::create(), 1000);

    addSprite("BusCleanView_ipad_bg.png", kCentre);
    addShutter();
    addBus();
    addTools();
    addFoamAndWater();
    lockTouchFor(1);
}

// Tool::None has no home: it would give the index -1, on which at() throws.
Vec2 View5_Bus_cleaning::homeOf(Tool which) { return kTools.at(static_cast<int>(which) - 1).home; }

void View5_Bus_cleaning::addShutter() {
    shutter_layer = add(Layer::create(), 100);
    shutter_layer->addSprite("BusCleanView_ipad_Sutter.png", kCentre);
    shutter_layer->addSprite("display_title.png", kCentre);
    shutter_layer->addSprite("BusCleanView_Sutter_button_board.png", {114, 438});
    shutter_button = shutter_layer->addSprite("BusCleanView_Sutter_button.png", {158, 161});
    shutter_button->scale = kButtonRest;
}

void View5_Bus_cleaning::addBus() {
    addSprite("BusCleanView_bus_shadow.png", {491, 156}, 1);
    bus = addSprite("BusCleanView_Bus.png", {487, 339}, 1);
    dirt_overlay = bus->addSprite("BusCleanView_Bus_dirty.png", {341, 212}, 1);
}

void View5_Bus_cleaning::addTools() {
    for (std::size_t i = 0; i < tools.size(); ++i) {
        tools.at(i) =
            addSprite(fmt::format("BusCleanView_tool{}.png", i + 1), kTools.at(i).start, 10);
    }
    shower_water = addIdleEffect(tool(Tool::Shower), "shower_view1_particle.plist", {54, 16});
    spray_mist = addIdleEffect(tool(Tool::Spray), "cleaningSpray (6).plist", {12, 183});
    vacuum_blow = addIdleEffect(tool(Tool::Vacuum), "Dryer_Particle.plist", {5, 660});
    sparkle = add(ParticleSystem::create("magic.plist", kParked), 100);

    // Behind the background, so never seen. It hangs from its position.
    shower_hit_area = addSprite("newV_4_main_panel_img_5.png", kParked, -10);
    shower_hit_area->scale = {1.2f, 1.8f};
    shower_hit_area->anchor = {0.5f, 1};
}

void View5_Bus_cleaning::addFoamAndWater() {
    for (int i = 0; i < kBubbleCount; ++i) {
        bubbles.at(i) = addSprite("BusCleanView_bubbles.png", kBubbles.at(i), 1);
        bubbles.at(i)->opacity = 0;
    }

    drop_levels.fill(255);
    for (int i = 0; i < kDropCount; ++i) {
        // Drops 0 to 4 take one trickle each and 5 to 9 take them again, so drop 7 shares trickle
        // 2 with drop 2. The random waits, 1 to 3 seconds for the first five and 1 to 5 for the
        // others, make it less likely that a pair falls in step.
        const auto& [top, length, seconds] = kTrickles.at(i % kTrickles.size());
        const int longestWait = i < std::ssize(kTrickles) ? 3 : 5;
        const auto wait = static_cast<float>(1 + randomBelow(longestWait));
        drops.at(i) = addSprite("BusCleanView_water_drop.png", top, 1);
        drops.at(i)->opacity = 0;
        // The last move takes no time and undoes the fall while the drop is hidden. The loop runs
        // from the start, but the drops stay transparent until the shower raises their opacity.
        drops.at(i)->run(forever(delay(wait), show(), moveBy(seconds, {0, -length}), hide(),
                                 moveBy(0, {0, length})));
    }
}

void View5_Bus_cleaning::onTouchBegan(Touches touches) {
    // A squeeze brings things that wait beyond the edge within reach, so only what is due answers.
    if (dueTool == Tool::None) {
        // The button's box is in the coordinates of the shutter layer, so the touch has to be
        // converted to them.
        shutter_touch_point = shutter_layer->fromCanvas(touches.front().location);
        if (shutter_button->box().holds(shutter_touch_point)) raiseShutter();
    }
}

void View5_Bus_cleaning::answerTouch() {
    if (isOnDueTool()) playTap();
}

void View5_Bus_cleaning::onDragBegan(Touches /*touches*/) {
    if (isOnDueTool()) grab();
}

bool View5_Bus_cleaning::isOnDueTool() const {
    return dueTool != Tool::None && isTouched(&tool(dueTool));
}

void View5_Bus_cleaning::onTouchMoved(Touches /*touches*/) {
    if (held_tool != Tool::None) sp_bus_clean->visible = false;
    switch (held_tool) {
        case Tool::Soap: return rubSoap();
        case Tool::Shower: return moveShower();
        case Tool::Towel: return rubTowel();
        case Tool::Vacuum: return moveVacuum();
        case Tool::Spray: return moveSpray();
        case Tool::None: return;
    }
}

void View5_Bus_cleaning::onTouchEnded(Touches /*touches*/) {
    sp_bus_clean->visible = true;
    // A stage that ended in mid-drag has already let go of its tool, which is then on its way out
    // and must not be put back home.
    if (held_tool == Tool::None) return;

    tool(held_tool).position = homeOf(held_tool);
    if (held_tool != Tool::Shower) tool(held_tool).run(waitingPulse());
    letGo();
    lockTouchFor(0.2f);
}

void View5_Bus_cleaning::raiseShutter() {
    shutter_button->run(sequence(squash(0.2f, 1.2f, 0.8f), scaleTo(0.2f, 1)));
    shutter_layer->run(sequence(delay(0.3f), moveBy(5, {0, 1044})));
    audio().play("Tap_On.mp3");
    audio().play("Shutter open.mp3");
    // This makes the soap due, which also ends the shutter button's turn: onTouchBegan() looks at
    // the button only while no tool is due.
    bringIn(Tool::Soap, 4, 1);
    run(randomBelow(2) == 1
            ? CCSoundAction::create("THIS SCHOOL BUS NEEDS SOME CLEANING .mp3", 2.42f)
            : CCSoundAction::create("IT'S TIME TO CLEAN THE BUS.mp3", 1.93f));
    lockTouchFor(4);
}

void View5_Bus_cleaning::bringIn(Tool which, float wait, float seconds) {
    dueTool = which;
    tool(which).run(sequence(delay(wait), moveTo(seconds, homeOf(which)), waitingPulse()));
}

void View5_Bus_cleaning::grab() {
    held_tool = dueTool;
    Sprite& held = tool(held_tool);
    held.stopActions();
    // The pulse may have been stopped at less than full size.
    held.scale = {1, 1};
    held.opacity = 255;  // The fade that times its rubbing sound may just have been stopped.

    if (held_tool == Tool::Shower) {
        shower_water->restart();
        // The washing is done in update(), so it runs from here until letGo() cancels it, and no
        // foam goes while the shower hangs idle.
        everyFrame(&View5_Bus_cleaning::update);
        shower_sound_id.play("shower.mp3");
        Hints->HideHint();
    } else if (held_tool == Tool::Vacuum) {
        vacuum_sound_id.play("vaccume cleaner.mp3");
        vacuum_blow->restart();
    } else if (held_tool == Tool::Spray) {
        spray_sound_id.play("Spray.mp3");
        spray_mist->restart();
        sparkle->restart();
    }
}

void View5_Bus_cleaning::letGo() {
    if (held_tool == Tool::Shower) {
        shower_water->stop();
        cancel(&View5_Bus_cleaning::update);
        shower_sound_id.stop();
    } else if (held_tool == Tool::Vacuum) {
        vacuum_sound_id.stop();
        vacuum_blow->stop();
    } else if (held_tool == Tool::Spray) {
        spray_sound_id.stop();
        spray_mist->stop();
        sparkle->stop();
    }
    held_tool = Tool::None;
}

/// Touch stays off until the next tool has come, and for good after the last.
void View5_Bus_cleaning::finishStage() {
    Set_Touch_Off();
    // This has to be read before letGo() clears it. Two seconds cover each arrival: the shower
    // takes 0.5 + 1, the towel 1, and the vacuum cleaner and the spray 1.5 + 0.5.
    if (held_tool != Tool::Spray) after(2, &BusChore::start_touch);
    sp_bus_clean->visible = true;  // The finger will lift unnoticed.
    letGo();
    Wash_particle->ResetParticle(false, {530, 343}, 0);
}

void View5_Bus_cleaning::finishSoaping() {
    finishStage();
    // The shower takes 1 off this for every 5 it takes off a bubble. The overlay is therefore
    // clear after 255 of the 31 * 51 = 1581 steps, well before the last of the foam.
    dirt_level = 255;
    tool(Tool::Soap).run(backIn(moveBy(1, kOutAtTheTop)));

    // The shower does not pulse: a hand points at it.
    dueTool = Tool::Shower;
    tool(dueTool).run(sequence(delay(0.5f), backIn(moveTo(1, homeOf(dueTool)))));
    Hints->TwoWayHintAnimation(1.5f, {798, 631}, {765, 631}, 100, 0);
}

void View5_Bus_cleaning::finishShowering() {
    finishStage();
    tool(Tool::Shower)
        .run(sequence(backIn(moveTo(0.5f, homeOf(Tool::Shower))), moveBy(1, kOutAtTheTop)));
    park(*shower_hit_area);
    // The towel counts down from the 255 in drop_levels, so the pictures have to start from the
    // same value.
    for (Sprite* drop : drops) drop->opacity = 255;
    bringIn(Tool::Towel, 0, 1);
}

void View5_Bus_cleaning::finishWiping() {
    finishStage();
    tool(Tool::Towel).run(sinkAwayAt(homeOf(Tool::Towel)));
    // The towel needs 0.5 + 1 seconds to sink away, so the vacuum cleaner sets out just as it is
    // gone.
    bringIn(Tool::Vacuum, 1.5f, 0.5f);
}

void View5_Bus_cleaning::finishVacuuming() {
    finishStage();
    tool(Tool::Vacuum).run(sinkAwayAt(homeOf(Tool::Vacuum)));
    bringIn(Tool::Spray, 1.5f, 0.5f);
}

void View5_Bus_cleaning::finishSpraying() {
    finishStage();
    tool(Tool::Spray).run(sinkAwayAt({945, 188}));
    after(1.5f, &View5_Bus_cleaning::Transition);
}

void View5_Bus_cleaning::Transition() { leave(View5_Bus_Innerview::scene, 1.5f); }

}  // namespace zv
