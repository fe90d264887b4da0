/*
 * Builds one tall layer, pans over it, and runs the title's opening from timers that the
 * constructor sets. Entrances come first, then the idle movements of the name, buttons and planes,
 * and last the spoken name. Touches take two ways: onTouchBegan answers the name, and onTap the
 * four buttons; both do nothing while the language pop-up is open. Play switches input off and
 * leaves for the level map a second later, while the other buttons act in place.
 */
#include "shell/title.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/nodes/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "services/host_bridge.h"
#include "shell/language_popup.h"
#include "shell/level_map.h"

namespace zv {
namespace {

struct TitlePiece {
    int language;
    const char* picture;
    Vec2 place{504, 518};
};

// The shadow has to stay the first English entry, because onTouchBegan skips the first piece when
// it looks for a touched letter. A language without an entry gets no title.
constexpr auto kTitlePieces = std::to_array<TitlePiece>({
    {kEnglish, "Main_Title_Shadow.png"},
    {kEnglish, "Main_Title_Zan.png", {358, 669}},
    {kEnglish, "Main_Title_Dor.png", {687, 673}},
    {kEnglish, "Main_Title_Vy.png", {522, 525}},
    {kEnglish, "Main_Title_Ka_Lum.png", {529, 395}},
    {languageIndex("zh"), "Title_Chinese(Simplified).png"},
    {languageIndex("fr"), "Title_French.png"},
    {languageIndex("de"), "Title_German.png"},
    {languageIndex("es"), "Title_Spanish.png"},
    {languageIndex("nl"), "Title_Dutch.png"},
    {languageIndex("ru"), "Title_Russian.png"},
    {languageIndex("ko"), "Title_Korean.png"},
    {languageIndex("ja"), "Title_Japanese.png"},
    {languageIndex("ar"), "Title_Arabic.png"},
    {languageIndex("hi"), "Title_Hindi.png"},
});

// The pan waits 2 seconds and lasts 4, so it runs from 2 to 6; 5.1 is a little over three quarters
// of the way.
constexpr float kEntrance = 5.1f;  // Near the end of the pan, the title and its buttons come in.

const char* voicePicture() {
    return sound_flag ? "Settinf_Button_Mic-on.png" : "Settinf_Button_Micoff.png";
}

}  // namespace

MainScreen::MainScreen() : ScreenOf("ZNDV_MAIN_Screen"), scrollLayer(add(Layer::create())) {
    isMainScreen = true;

    for (const char* backdrop : {"Main_bg1ipad.png", "Main_bg2.png"}) {
        scrollLayer->addSprite(backdrop, {512, -768})->anchor = {0.5f, 0};
    }
    Skeleton* girl =
        scrollLayer->add(Skeleton::create("School_Girl.json", "School_Girl.atlas", {217, -741}));
    girl->scale = Vec2{0.8f};
    girl->setAnimation(1, "Hi", Playback::Looped);
    AddClouds();
    AddClouds();
    Create_MainScreen();

    // Raised by 768, the layer brings the foot of the backdrops, at y -768, to 0. Moving it back
    // to 0 lowers the picture, and so the view climbs.
    scrollLayer->position.y = 768;
    scrollLayer->run(sequence(delay(2), moveTo(4, {0, 0})));
    audio().playMusic("main screen.mp3");

    // Reading the flag also clears it, so one return from a level asks for the pop-up once.
    if (std::exchange(IsFromLevel, 0) == 1) after(1, &MainScreen::Showpopup);
    after(2, &MainScreen::startKeyback);
    after(2, &MainScreen::Show_More_Btn);
    pulseTitleFrom(4.6f);
    // The jumping buttons settle at 5.1 + 0.5 + 0.15 + 0.1 = 5.85 seconds. The shortest wait in
    // btn_ideal is 0.5, so the first twirl starts at 6 or later and does not fight the entrance
    // over the scale.
    after(5.5f, &MainScreen::btn_ideal);
    after(6.5f, &MainScreen::startVocal);
    every(7, &MainScreen::AddClouds);
}

void MainScreen::Create_MainScreen() {
    addTitle();
    playButton = addJumpingButton("Main_Play.png", {513, -910}, {513, 238});
    musicButton = addJumpingButton(music ? "Main_Soundon.png" : "Settinf_Button_Soundoff.png",
                                   {667, -900}, {667, 216});
    voiceButton = addSpinningButton(voicePicture(), {50, 723});
    languageButton = addSpinningButton("Settinf_Button_Multi.png", {140, 723});

    climbingPlane = scrollLayer->addSprite("Main_Papler-plane1.png", {-217, 415});
    divingPlane = scrollLayer->addSprite("Main_Papler-plane2.png", {1282, 600});
    scrollLayer->addSprite("Main_Shadow.png", {738, -534});
    scrollLayer->addSprite("Main_ball.png", {782, -517});
}

void MainScreen::addTitle() {
    for (const auto& [language, picture, place] : kTitlePieces) {
        if (language != LanguageID) continue;
        Sprite* piece = titlePieces.emplace_back(scrollLayer->addSprite(picture, place, 2));
        // Scaled to nothing, a piece stays unseen until its entrance, then grows past its size to
        // 1.2 and settles at 1.
        piece->scale = {};
        piece->run(sequence(delay(kEntrance), scaleTo(0.4f, 1.2f), scaleTo(0.2f, 1)));
    }
}

Sprite* MainScreen::addJumpingButton(const char* picture, Vec2 from, Vec2 to) {
    Sprite* button = scrollLayer->addSprite(picture, from, 2);
    button->run(sequence(delay(kEntrance), jumpTo(0.5f, to, 200), scaleTo(0.15f, 0.8f),
                         scaleTo(0.1f, kButtonRest)));
    return button;
}

Sprite* MainScreen::addSpinningButton(const char* picture, Vec2 at) {
    Sprite* button = scrollLayer->addSprite(picture, at, 2);
    button->scale = kButtonRest;
    button->run(forever(delay(2), rotateBy(1, 360)));
    return button;
}

void MainScreen::AddClouds() {
    const std::string picture = fmt::format("Main_Cloud{}.png", randomBelow(3) + 2);
    Sprite* cloud = scrollLayer->addSprite(picture, {1600, randomBetween(0, 700)});
    cloud->scale = Vec2{randomBetween(0.6f, 1)};
    // A crossing from x 1600 to -300 takes 15 to 25 seconds. A new cloud comes every 7, so each
    // removes itself at the end, or they would pile up.
    const auto seconds = static_cast<float>(randomBelow(11) + 15);
    cloud->run(sequence(moveTo(seconds, {-300, cloud->position.y}), removeSelf()));
}

void MainScreen::pulseTitleFrom(float seconds) {
    // Without this, a wiggle would add a second pulse beside the running one. The new timer also
    // draws a new interval of 3 to 5 seconds.
    cancel(&MainScreen::title_idel);
    every(static_cast<float>(randomBelow(3) + 3), &MainScreen::title_idel, seconds);
}

void MainScreen::title_idel() {
    for (Sprite* piece : titlePieces) {
        piece->run(sequence(scaleTo(0.3f, {1, 1.2f}), scaleTo(0.3f, 1.2f), scaleTo(0.2f, 1)));
    }
}

void MainScreen::btn_ideal() {
    const auto twirl = [](float wait, float seconds, float degrees, float size) {
        // The angles and sizes are absolute, and a round ends at angle 0 and the resting size, so
        // repeated rounds do not drift.
        return forever(delay(wait), together(rotateTo(seconds, degrees), scaleTo(seconds, size)),
                       together(rotateTo(seconds, 0), scaleTo(seconds, kButtonRest)));
    };
    playButton->run(twirl(randomBetween(0.5f, 2), 1, -270, 0.5f));
    musicButton->run(twirl(randomBetween(3.5f, 5.5f), 0.8f, -20, 1.2f));

    const auto startOverAt = [](Vec2 place) {
        // The plane is shrunk to nothing before the steps of zero length turn it and carry it
        // back, so the jump to its start is not seen.
        return sequence(scaleTo(0.1f, 0), rotateTo(0, 0), moveTo(0, place), scaleTo(0, 1));
    };
    climbingPlane->run(forever(moveTo(randomBetween(2.5f, 4.5f), {1100, 730}),
                               startOverAt({-200, 401}), delay(randomBetween(3, 5.5f))));
    divingPlane->run(forever(delay(randomBetween(1.5f, 5.5f)),
                             moveTo(randomBetween(4, 6.5f), {531, 680}), rotateTo(0.7f, -80),
                             moveTo(randomBetween(2.5f, 4.5f), {-111, 293}),
                             startOverAt({1300, 600}), delay(randomBetween(2.5f, 4.5f))));
}

void MainScreen::startVocal() {
    audio().play("ZANDORVY .mp3");
    // Touches are off for three seconds, so the name is not started again by a touch while it is
    // being said.
    Set_Touch_Off();
    after(3, &MainScreen::setTouch);
}

void MainScreen::Show_More_Btn() { demoClass::QZMPromotion_ShowMoreButton(); }

void MainScreen::Showpopup() { demoClass::QZMPromotion_ShowHomeScreenPopup(true); }

/// The name plays at once, and says itself.
void MainScreen::onTouchBegan(Touches touches) {
    if (isMultiLanguagePopupOpen) return;

    // The pieces are placed in scrollLayer, which moves during the pan, so the touch is converted
    // to that layer's coordinates before it is compared with their boxes.
    const Vec2 point = scrollLayer->fromCanvas(touches.front().location);
    const auto isHit = [point](const Sprite* sprite) { return sprite->box().holds(point); };
    if (LanguageID == kEnglish) {
        // Leaves out the shadow, so a touch that meets only the shadow does nothing. The table
        // gives English five pieces, so there is a first one to skip.
        const auto letters = std::span{titlePieces}.subspan(1);
        if (std::ranges::any_of(letters, isHit)) wiggleTitle();
    } else if (std::ranges::any_of(titlePieces, isHit)) {
        // Reached only after a hit, so the list is not empty here; a language without a title
        // finds no hit and never asks for front.
        titlePieces.front()->run(rotateBy(0.3f, 360));
        startVocal();
    }
}

void MainScreen::onTap(Touches /*touches*/) {
    if (isMultiLanguagePopupOpen) return;
    if (isTapped(playButton)) return pressPlay();
    if (isTapped(languageButton)) return pressLanguage();
    if (isTapped(musicButton)) return pressMusic();
    if (isTapped(voiceButton)) return pressVoice();
}

void MainScreen::wiggleTitle() {
    for (Sprite* piece : titlePieces) {
        // A pulse may be stopped halfway, leaving the piece stretched, so angle and scale are
        // reset before the wiggle. Its turns of -8 and 8 degrees cancel out.
        piece->stopActions();
        piece->rotation = 0;
        piece->scale = {1, 1};
        piece->run(sequence(rotateBy(0.2f, -8), rotateBy(0.2f, 8)));
    }
    pulseTitleFrom(2);
    startVocal();
}

void MainScreen::pressPlay() {
    demoClass::QZMPromotion_HideMoreButton();
    Set_Touch_Off();
    Set_KeyPad_Off();
    playButton->run(rotateBy(0.5f, 360));
    audio().play("dress up sparkle.mp3");
    add(ParticleSystem::create("play_particle.plist", playButton->position), 10000);
    after(1, &MainScreen::Navigate);
}

void MainScreen::Navigate() { leave(Level_screen::scene, 0.5f); }

void MainScreen::pressLanguage() {
    Set_Touch_Off();
    after(2, &MainScreen::setTouch);
    playClick();
    demoClass::QZMPromotion_HideMoreButton();
    languageButton->run(squash(0.2f));
    demoClass::QZMPromotion_ShowHomeScreenPopup(false);
    lang_main = add(LanguageSelection::create(), 500000);
}

void MainScreen::pressMusic() {
    musicButton->run(squash(0.2f));
    playClick();
    setMusicOn(!music);
    musicButton->setPicture(music ? "Main_Soundon.png" : "Main_Soundoff.png");
}

void MainScreen::pressVoice() {
    voiceButton->run(squash(0.2f));
    playClick();
    setVoiceOn(!sound_flag);
    voiceButton->setPicture(voicePicture());
}

// With the pop-up open, the key closes it and brings back the home-screen pop-up and the More
// button that pressLanguage put away. lang_main is dereferenced on the strength of the flag alone,
// so the two must agree.
void MainScreen::backKeyPressed() {
    if (!isMultiLanguagePopupOpen) return demoClass::getInstance();
    lang_main->removeFromParent();
    Showpopup();
    Show_More_Btn();
}

}  // namespace zv
