/*
 * Builds a tall scrolling map of nine level pictures and turns touches on it into either a scroll
 * or a press. The landscape, trees and level pictures hang on `scrollLayer`, so moving its y
 * scrolls them together, while the two buttons sit on the screen itself and stay put. `Level_No`
 * links visits: `pickLevel` writes it, `Navigation` uses it to find the level's first screen, and
 * `scrollToStart` reads it to reopen the map at that level. A drag adds to `scrolled`, which
 * `onTap` compares with the total noted when the finger landed.
 */
#include "shell/level_map.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/nodes/particle_system.h"
#include "services/host_bridge.h"
#include "services/particle_setup.h"
#include "shell/language_popup.h"
#include "shell/title.h"

namespace zv {
namespace {

struct Tree {
    int kind;
    Vec2 foot;
};

constexpr auto kTrees = std::to_array<Tree>({
    {1, {270, -250}}, {8, {60, -360}},  {8, {800, -85}},  {1, {830, -95}},  {1, {980, 100}},
    {9, {280, 315}},  {9, {40, 300}},   {8, {780, 620}},  {1, {810, 630}},  {8, {950, 800}},
    {1, {550, 800}},  {8, {220, 940}},  {1, {255, 950}},  {8, {50, 1100}},  {8, {710, 1260}},
    {8, {970, 1430}}, {8, {640, 1530}}, {1, {45, 1680}},  {8, {210, 1780}}, {1, {240, 1770}},
    {8, {965, 1960}}, {8, {750, 2120}}, {1, {785, 2120}}, {8, {90, 2350}},
});

// Both are in units of `scrollLayer`: a picture shows at the height `place.y + scroll`. Level 1
// opens at -290 + 510 = 220, and level 9 at 2370 - 1790 = 580.
struct LevelSpot {
    Vec2 place;
    float scroll;  // Where the map opens after this level.
};

// Row order is the level number less one. `levelPictures` has nine slots and is filled by this
// table's index, so the two must grow together.
constexpr auto kLevels = std::to_array<LevelSpot>({
    {{770, -290}, 510},
    {{270, 10}, 510},
    {{775, 370}, -130},
    {{282, 675}, -130},
    {{760, 1030}, -880},
    {{250, 1370}, -880},
    {{760, 1750}, -1568},
    {{250, 2050}, -1568},
    {{760, 2370}, -1790},
});

// `level` counts from 1, and `place` is in the space of that level's picture, whose rocking and
// scale the part shares.
struct PicturePart {
    int level;
    const char* picture;
    Vec2 place;
};

constexpr auto kPictureParts = std::to_array<PicturePart>({
    {1, "Level1_Part1.png", {355, 73}},       {1, "Level1_Part2.png", {111, 176}},
    {1, "Level1_Part3.png", {397, 167}},      {1, "Level1_Part4.png", {277, 188}},
    {1, "Level1_Part5.png", {176, 72}},       {2, "Level2_Obj1.png", {377, 73}},
    {2, "Level2_Obj2.png", {247, 98}},        {2, "Level2_Obj3.png", {262, 48}},
    {2, "Level2_Obj4.png", {323, 79}},        {2, "Level2_Obj5.png", {358, 32}},
    {2, "Level2_Obj6.png", {331, 108}},       {2, "Level2_Obj7.png", {111, 166}},
    {3, "Level3_pic1.png", {228, 161}},       {3, "Level3_pic2.png", {228, 161}},
    {3, "LevelThumb3_brush.png", {360, 175}}, {4, "Level4_Obj1.png", {319, 91}},
    {4, "Level4_Obj2.png", {374, 131}},       {4, "Level4_Obj3.png", {423, 94}},
    {4, "Level4_Obj4.png", {381, 180}},       {4, "Level4_Obj5.png", {400, 247}},
    {4, "Level4_Obj6.png", {340, 230}},       {5, "Level5_Bus.png", {200, 148}},
    {6, "Level6_Man.png", {173, 248}},        {6, "Level6_part1.png", {365, 181}},
    {6, "Level6_part2.png", {368, 95}},       {7, "Level7_Girl.png", {262, 250}},
    {8, "Level8_Box.png", {435, 108}},        {8, "Level8_DUster.png", {260, 75}},
    {8, "Level8_Pencils.png", {138, 78}},     {9, "Level9_Bottle1.png", {104, 101}},
    {9, "Level9_Bottle2.png", {46, 119}},     {9, "Level9_Toastr.png", {308, 110}},
});

// The lowest y that `scrollLayer` may take, which shows the top of the map.
constexpr float kTopEnd = -1790;

/// To the left, upright, to the right and upright again.
ActionPtr rock(float seconds, float degrees) {
    // Four equal turns, so `rock(0.8f, 3)` lasts 3.2 seconds. It ends upright, so repeats do not
    // drift.
    return sequence(rotateTo(seconds, -degrees), rotateTo(seconds, 0), rotateTo(seconds, degrees),
                    rotateTo(seconds, 0));
}

ActionPtr bounce() { return squash(0.15f, 1.1f, 1); }

}  // namespace

Level_screen::Level_screen() : ScreenOf("ZNDV_Level_Screen"), scrollLayer(add(Layer::create())) {
    IsFromLevel = 1;
    isMainScreen = false;
    Current_Stage = 1;
    Which_Shape = 1;
    demoClass::QZMPromotion_ShowHomeScreenPopup(false);

    addLandscape();
    addLevelPictures();
    scrollToStart();
    backButton = addButton("Settinf_Button_Back.png", {40, 675});
    languageButton = addButton("Settinf_Button_Multi.png", {140, 675});
    audio().playMusic("level screen.mp3");

    // The buttons slide in for 1.5 seconds, so they are in place before the back key works at 2
    // and touch at 3.
    after(2, &Level_screen::startKeyback);
    after(2, &Level_screen::Show_More_Btn);
    after(3, &Level_screen::setTouch);
}

void Level_screen::addLandscape() {
    const Sprite* lower = scrollLayer->addSprite("Level_Bg1.png", {512, 254});
    scrollLayer->addSprite("Level_Bg2.png", lower->position + Vec2{0, lower->size().y});

    for (const auto& [kind, foot] : kTrees) {
        Sprite* tree = scrollLayer->addSprite(fmt::format("Level_Tree{}.png", kind), foot);
        // Anchored at the bottom centre, so that the tree stands on `foot` and rocks about it.
        tree->anchor = {0.5f, 0};
        // The pause is drawn once for each tree and then repeats, giving cycles of 3.7 to 4.7
        // seconds that keep the trees out of step.
        tree->run(forever(rock(0.8f, 3), delay(randomBetween(0.5f, 1.5f))));
    }
}

void Level_screen::addLevelPictures() {
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        Sprite* picture =
            scrollLayer->addSprite(fmt::format("Level{}_Bg.png", i + 1), kLevels[i].place);
        picture->scale = Vec2{0.9f};
        picture->run(forever(delay(randomBetween(1, 2.5f)), rock(0.2f, 5)));
        levelPictures[i] = picture;
    }
    for (const auto& [level, picture, place] : kPictureParts)
        levelPictures[level - 1]->addSprite(picture, place);
}

void Level_screen::scrollToStart() {
    // Only the first visit finds 0 here and glides down from the top to level 1; the exchange
    // marks it as done.
    if (std::exchange(IsFirstTime, 1) == 0) {
        scrollLayer->position.y = kTopEnd;
        scrollLayer->run(sequence(delay(0.1f), moveTo(3, {0, kLevels.front().scroll})));
        return;
    }
    logInfo("Level No: {}", Level_No);
    // Level 5 reads row 4 and opens at -880. A number outside 1 to 9 leaves the layer where it is.
    if (Level_No >= 1 && Level_No <= std::ssize(kLevels))
        scrollLayer->position.y = kLevels[Level_No - 1].scroll;
}

Sprite* Level_screen::addButton(const char* picture, Vec2 place) {
    Sprite* button = addSprite(picture, {-150, 668});
    button->anchor = {0.5f, 0};
    button->run(bounceOut(moveTo(1.5f, place)));
    button->run(
        forever(delay(2), squash(1, {1, 0.85f}, {1, 1}), squash(1, {1, 0.85f}, kButtonRest)));
    return button;
}

void Level_screen::Show_More_Btn() {
    demoClass::ShowFullScreenAd();
    demoClass::QZMPromotion_ShowMoreButton();
}

void Level_screen::onTouchBegan(Touches touches) {
    // A scroll whose finger the system took away has ended with it.
    if (!anotherFingerLeads()) dragOffset.reset();
    scrolledWhenLanded[touches.front().finger] = scrolled;
}

/// Whichever finger drags first scrolls the map, and a hand that rests on it leaves it free.
void Level_screen::onDragBegan(Touches /*touches*/) {
    // `touch_point` is where the finger landed. With the layer at 510 and a landing at 300 the
    // offset is 210, so a finger at 250 puts the layer at 460. A set offset also makes
    // `isCarrying` true, which keeps other fingers from taking the map.
    if (!isMultiLanguagePopupOpen) dragOffset = scrollLayer->position.y - touch_point.y;
}

void Level_screen::onTouchMoved(Touches /*touches*/) {
    // A finger that was already down when the pop-up opened moves nothing behind it.
    if (!dragOffset || isMultiLanguagePopupOpen) return;
    const float y = *dragOffset + touch_point.y;
    // Past 512 the layer rests at 515, and at the other end it stops at `kTopEnd`. Only movement
    // that really happened is counted below, so pulling against an end does not spoil another
    // finger's tap.
    const float was = std::exchange(scrollLayer->position.y, y > 512 ? 515 : std::max(y, kTopEnd));
    scrolled += std::abs(scrollLayer->position.y - was);
}

/// One rule for every finger: a tap presses what it lands on, unless a finger has scrolled the map
/// under it meanwhile.
void Level_screen::onTap(Touches touches) {
    const auto landed = scrolledWhenLanded.find(touches.front().finger);
    if (isMultiLanguagePopupOpen || landed == scrolledWhenLanded.end()) return;
    // Exact comparison of floats works here, as the total is untouched unless the map moves. The
    // entry still exists because `onTap` runs before the lift handlers erase it.
    if (landed->second == scrolled) pressWhatIsTapped();
}

void Level_screen::onTouchEnded(Touches touches) {
    dragOffset.reset();
    scrolledWhenLanded.erase(touches.front().finger);
}

// Another finger may still be scrolling, so `dragOffset` stays.
void Level_screen::onOtherTouchEnded(Touches touches) {
    scrolledWhenLanded.erase(touches.front().finger);
}

void Level_screen::pressWhatIsTapped() {
    // The buttons come first because the map scrolls beneath them, and a level picture may lie
    // under the same tap.
    if (isTapped(backButton)) return pressBack();
    if (isTapped(languageButton)) return pressLanguage();

    for (int level = 1; const Sprite* picture : levelPictures) {
        if (isTapped(picture)) return pickLevel(level);
        ++level;
    }
}

void Level_screen::stopListening() {
    demoClass::QZMPromotion_HideMoreButton();
    Set_Touch_Off();
    Set_KeyPad_Off();
}

void Level_screen::pressBack() {
    backButton->run(bounce());
    playClick();
    cancelTimers();
    stopListening();
    leave(MainScreen::scene, 0.5f);
}

void Level_screen::pressLanguage() {
    languageButton->run(bounce());
    playClick();
    demoClass::QZMPromotion_HideMoreButton();
    // The map goes on listening under the pop-up, so its drag, move and tap handlers check
    // `isMultiLanguagePopupOpen` themselves. The pointer is kept for `backKeyPressed`, which
    // removes the pop-up.
    lvl_lang = add(LanguageSelection::create(), 100000);
}

void Level_screen::pickLevel(int level) {
    Sprite* picture = levelPictures[level - 1];
    audio().play("particle 1.mp3");
    picture->run(bounce());
    Level_No = level;
    // Input stops at once, so no second tap can change `Level_No` in the 0.3 seconds before
    // `Navigation` reads it.
    stopListening();
    after(0.3f, &Level_screen::Navigation);
    scrollLayer->add(ParticleSystem::create(kSmallBurst, picture->position), 646);
}

void Level_screen::Navigation() {
    // A null factory means there is nowhere to go, so the map stays and takes input again.
    if (const SceneFactory firstScreen = Zandorvy::firstScreenOf(Level_No))
        return leave(firstScreen, 1);
    Set_Touch_On();
    Set_KeyPad_On();
}

void Level_screen::backKeyPressed() {
    // With the pop-up open, the key closes only that and the map stays.
    if (isMultiLanguagePopupOpen) {
        logInfo("SD lang Key");
        lvl_lang->removeFromParent();
        return demoClass::QZMPromotion_ShowMoreButton();
    }
    stopListening();
    audio().stopAllEffects();
    leave(MainScreen::scene, 1);
}

}  // namespace zv
