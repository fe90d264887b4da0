/*
 * Plays the game through routines that are registered by screen name and looked up afresh on each
 * turn. playEveryLevel() picks a level, finishes it and returns to the map; finishLevel() goes
 * from screen to screen, and finishScreen() repeats takeTurn() until the screen is gone or has
 * ended on its panel. Between screens screen() can be null, so the loops wait for the fade before
 * they look at it. Waits that run out of patience throw Stuck.
 */
#include "players/player.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zv {
namespace {

struct Skill {
    Player::Routine routine;
    Player::Ending ending;
};

std::map<std::string_view, Skill>& skills() {
    // Made on first use, because learn() is called while other files' constants are being
    // initialised, in no fixed order; a plain global map might not exist yet. The keys are views,
    // so the names must outlive the map, as literals do.
    static std::map<std::string_view, Skill> byScreen;
    return byScreen;
}

constexpr Rect kWholeCanvas{{}, kCanvas};

}  // namespace

bool Player::learn(std::string_view screen, Routine routine, Ending ending) {
    // The first routine for a name stays: learning the same screen again changes nothing and gives
    // false.
    return skills().emplace(screen, Skill{routine, ending}).second;
}

bool Player::canPlay(std::string_view screen) { return skills().contains(screen); }

Player::Player(HeadlessOptions options) : Headless(std::move(options)) {
    // Looks after each step because the button is this large only for part of its pulse, which a
    // look once a turn could miss. The screen is remembered weakly, so that this does not keep it
    // alive.
    afterEachStep.emplace_back([this] {
        const SettingPanel* gear = screen() ? panel() : nullptr;
        if (gear && gear->levelButton->scale.y > 1.15f) invitedOn_ = screen()->weak_from_this();
    });
}

std::vector<Sprite*> Player::sprites(std::string_view picture) const {
    std::vector<Sprite*> found = all<Sprite>();
    std::erase_if(found, [&](const Sprite* sprite) { return sprite->picture() != picture; });
    return found;
}

bool Player::sees(const Node& node) {
    const Rect box = node.boxOnCanvas();
    return node.isShown() && node.opacity > 0 && !box.empty() && box.meets(kWholeCanvas);
}

bool Player::sees(std::string_view picture) const {
    return std::ranges::any_of(sprites(picture),
                               [](const Sprite* sprite) { return sees(*sprite); });
}

Sprite& Player::sprite(std::string_view picture) const {
    const std::vector<Sprite*> found = sprites(picture);
    if (found.empty()) throw Stuck{fmt::format("there is no {} on {}", picture, screenName())};
    // The topmost is drawn last, so the search runs from the back.
    const auto seen = std::find_if(found.rbegin(), found.rend(),
                                   [](const Sprite* sprite) { return sees(*sprite); });
    return seen == found.rend() ? *found.back() : **seen;
}

SettingPanel* Player::panel() const {
    for (SettingPanel* candidate : all<SettingPanel>()) {
        if (candidate->settingButton->boxOnCanvas().meets(kWholeCanvas)) return candidate;
    }
    return nullptr;
}

// An invitation lapses by itself when the screen changes. Without the first check, an expired
// pointer would equal a missing screen and count as invited.
bool Player::isInvitedBack() const { return screen() && invitedOn_.lock().get() == screen(); }

Names Player::noted(std::string_view kind) const {
    Names values;
    for (const Event& event : events) {
        if (event.kind == kind) values.push_back(event.value);
    }
    return values;
}

int Player::timesHeard(std::string_view file) const {
    return static_cast<int>(std::ranges::count(noted("sound"), file));
}

Names Player::loopsPlaying() const {
    Names loops;
    for (const Event& event : events) {
        if (event.kind == "loop") loops.push_back(event.value);
        // Replays the events in order. One "unloop" takes away one entry, so a file looped twice
        // and stopped once is still listed; stopping what is not playing is ignored.
        const auto playing = std::ranges::find(loops, event.value);
        if (event.kind == "unloop" && playing != loops.end()) loops.erase(playing);
    }
    return loops;
}

void Player::waitUntil(const std::function<bool()>& isSo, std::string_view what, double patience) {
    // The condition is tested before the first step, so what is already so costs no game time.
    for (const double end = now() + patience; !isSo(); step()) {
        if (now() > end)
            throw Stuck{fmt::format("waited in vain for {} on {}", what, screenName())};
    }
}

void Player::waitForScreen(std::string_view name) {
    waitUntil([&] { return screenName() == name; }, name);
}

void Player::waitForTouch() {
    waitUntil([&] { return screen() && dynamic_cast<Layer&>(*screen()).touchEnabled; }, "touch");
}

void Player::takeTurn() {
    const auto skill = skills().find(screenName());
    const SettingPanel* gear = panel();
    if (gear && gear->isOpen && gear->settingButton->isShown() && !isInvitedBack()) {
        // It may be in the way. But if the screen has just opened it, the pulse is about to show.
        wait(0.4);
        // Looks again after the wait: if the panel has changed or its pulse has begun, a tap on
        // the gear would be wrong, as the open panel may be the end of the screen.
        if (panel() == gear && !isInvitedBack()) tap(where(*gear->settingButton));
        wait(1);
    } else if (skill != skills().end() && dynamic_cast<Layer&>(*screen()).touchEnabled) {
        skill->second.routine(*this);
    }
    wait(0.1);
}

bool Player::hasEndedOnPanel() const {
    return isInvitedBack() && skills().at(screenName()).ending == Ending::PanelOrNextScreen;
}

void Player::finishScreen() {
    constexpr double kPatience = 600;
    const auto fadeIsOver = [this] { return screen() != nullptr; };

    waitUntil(fadeIsOver, "the fade");
    const std::weak_ptr<Node> playing = screen()->weak_from_this();
    // Ends when no screen has the input, when the watched one has been destroyed, or when it has
    // ended on its panel. The last wait then covers a fade to the next screen.
    for (const double end = now() + kPatience; screen() && !playing.expired() && !hasEndedOnPanel();
         takeTurn()) {
        if (now() > end) throw Stuck{fmt::format("{} cannot be finished", screenName())};
    }
    waitUntil(fadeIsOver, "the fade");
}

void Player::finishLevel() {
    waitUntil([this] { return screen() != nullptr; }, "the fade");
    while (canPlay(screenName()) && !hasEndedOnPanel()) finishScreen();
}

void Player::pickLevel(int level) {
    const std::string picture = fmt::format("Level{}_Bg.png", level);
    waitForScreen("Level_screen");
    waitForTouch();
    wait(0.2);
    // Brings the picture within 200 of the middle. One that is 600 too high gives -600, which is
    // limited to a drag of 350 downwards; the next round measures again, ten times at most.
    for (int drags = 0; drags < 10 && std::abs(where(picture).y - kCentre.y) > 200; ++drags) {
        drag(kCentre, kCentre + Vec2{0, std::clamp(kCentre.y - where(picture).y, -350.0f, 350.0f)},
             0.2);
    }
    tap(picture);
    waitUntil([this] { return screen() && screenName() != "Level_screen"; }, picture);
}

void Player::returnToMap() {
    // The button must be enabled before the tap, or the wait for the map could be in vain.
    waitUntil([this] { return panel() && panel()->levelButton->enabled; }, "the level list");
    tap(where(*panel()->levelButton));
    waitForScreen("Level_screen");
}

void Player::playEveryLevel(const std::function<void(int level)>& afterEach) {
    waitForTouch();
    tap("Main_Play.png");
    for (int level = 1; level <= 9; ++level) {
        pickLevel(level);
        finishLevel();
        returnToMap();
        if (afterEach) afterEach(level);
    }
}

}  // namespace zv
