// The girl behind the table, who watches all that the child does, and the three bees.

#include "levels/classroom_and_lunch/lunch/cooking.h"
#include "services/extra_actions.h"

namespace zv {
namespace {

// Plays the girl's and the bees' animations, all on one skeleton track. `perform` cuts off what is
// playing, while `enqueue` lets it finish. Girl and bees each have a repeating timer that plays a
// random act; `react` and `eat` restart the girl's, `girlSad` and `killBee` cancel it, and `cheer`
// leaves it to the caller. Killed bees are counted as placed, which is how the kitchen learns that
// the last one has gone.
constexpr int kTrack = 1;

constexpr float kIdleSeconds = 5;
constexpr float kFirstIdleSeconds = 3;

struct Act {
    // Must be the exact name of an animation in the skeleton, which is why the girl has "Idle_EB"
    // and the bees "Idle_Eb".
    const char* animation;
    // Null for an act without a sound; `performOneOf` then plays the animation alone.
    const char* clip = nullptr;
};

using Repertoire = std::array<Act, 6>;

constexpr Repertoire kGirlActs{{
    {"Up"},
    {"Down", "EYE DOWN.mp3"},
    {"Right", "EYE LEFT.mp3"},
    {"Left", "EYE RIGHT.mp3"},
    {"Idle_EB"},
    {"Happy"},
}};

constexpr Repertoire kBeeActs{{
    {"Down"},
    {"Animation", "EYE DOWN.mp3"},
    {"Idle_Eb", "EYE LEFT.mp3"},
    {"Right", "EYE RIGHT.mp3"},
    {"Up"},
    {"left"},
}};

struct BeePlaces {
    Vec2 start;
    Vec2 landing;
    Vec2 sparkle;
    Vec2 scale;  // Those left of the cupcake are mirrored, to face it.
    int z;
};

// The index here is also the index into `lunch_bees` and `bee_sparkles`, which have three entries
// each, so a fourth bee needs those arrays to grow too.
constexpr auto kBees = std::to_array<BeePlaces>({
    {{1500, -100}, {407, 151}, {400, 213}, {0.55f, 0.55f}, 0},
    {{-500, -100}, {142, 221}, {155, 282}, {-0.45f, 0.45f}, 0},
    {{-500, -100}, {125, 77}, {139, 124}, {-0.4f, 0.4f}, 20},
});

constexpr const char* kCrying = "Sad_Step_2";

/// After what is playing now, these once each and then `then`, round and round.
void enqueue(Skeleton& character, std::initializer_list<const char*> animations,
             const char* then = "Idle") {
    for (const char* name : animations) character.addAnimation(kTrack, name, Playback::Once);
    character.addAnimation(kTrack, then, Playback::Looped);
}

void perform(Skeleton& character, std::initializer_list<const char*> animations) {
    // Without this the new animations would wait behind the current one instead of replacing it.
    character.clearTracks();
    enqueue(character, animations);
}

void performOneOf(Skeleton& character, const Repertoire& acts) {
    const Act& act = acts[randomBelow(static_cast<int>(acts.size()))];
    perform(character, {act.animation});
    if (act.clip) audio().play(act.clip);
}

}  // namespace

void Cooking::addGirl() {
    lunch_girl = kitchen_layer->add(
        Skeleton::create("girl_cooking.json", "girl_cooking.atlas", {-500, -100}));
    lunch_girl->scale = Vec2{1.45f};
    lunch_girl->setAnimation(kTrack, "Idle", Playback::Looped);
    lunch_girl->run(backOut(moveTo(0.7f, {482, -100})));
}

void Cooking::react(const char* animation) {
    perform(*lunch_girl, {animation});
    restartGirlIdling();
}

void Cooking::cheer() {
    audio().play("Girl_Happy.mp3");
    perform(*lunch_girl, {"Happy"});
}

void Cooking::eat() {
    audio().play("Girl_Eat.mp3");
    perform(*lunch_girl, {"Eat", "Right"});
    restartGirlIdling();
}

void Cooking::restartGirlIdling() {
    // Cancelled first so that only one timer runs. Each reaction thus puts the next random act off
    // by 3 seconds, and later ones follow every 5.
    cancel(&Cooking::girlIdleAnimation);
    every(kIdleSeconds, &Cooking::girlIdleAnimation, kFirstIdleSeconds);
}

void Cooking::girlIdleAnimation() { performOneOf(*lunch_girl, kGirlActs); }

void Cooking::girlSad() {
    crying.play("cry.mp3");
    // A random act would clear the track and end the crying loop.
    cancel(&Cooking::girlIdleAnimation);
    lunch_girl->setAnimation(kTrack, kCrying, Playback::Looped);
}

void Cooking::addBees() {
    for (std::size_t i = 0; i < kBees.size(); ++i) {
        Skeleton* bee = kitchen_layer->add(
            Skeleton::create("Bee.json", "Bee.atlas", kBees[i].start), kBees[i].z);
        bee->scale = kBees[i].scale;
        bee->setAnimation(kTrack, "Idle", Playback::Looped);
        lunch_bees[i].body = bee;
        // The sparkle stays at scale zero until `killBee` lets it flash.
        bee_sparkles[i] = atScaleZero(
            kitchen_layer->addSprite("SandwichView_particals_00515.png", kBees[i].sparkle));
    }
}

void Cooking::callBees() {
    for (std::size_t i = 0; i < kBees.size(); ++i) {
        lunch_bees[i].body->run(sequence(delay(2), moveTo(0.5f, kBees[i].landing)));
    }
    constexpr Vec2 kOnFirstBee{410, 184};
    // The bees set out after 2 seconds and fly for 0.5, so the hand appears at 2.5, just as they
    // land.
    pointAfter(2.5f, *kitchen_hand, kOnFirstBee, kOnFirstBee);
    sayAfter(2, "TAP ON THE BEES AND COLLECT SOME POINTS .mp3", 4);
    after(2, &Cooking::girlSad);
    after(2, &Cooking::beeSound);
    restartBeeIdling();
}

void Cooking::beeSound() { buzzing.play("bee.mp3"); }

void Cooking::restartBeeIdling() {
    cancel(&Cooking::beeAnimation);
    every(kIdleSeconds, &Cooking::beeAnimation, kFirstIdleSeconds);
}

void Cooking::beeAnimation() {
    // Only the first bee still alive performs. Once all are killed the timer may go on firing, but
    // finds nobody and does nothing.
    const Bee* alive = std::ranges::find(lunch_bees, false, &Bee::killed);
    if (alive != lunch_bees.end()) performOneOf(*alive->body, kBeeActs);
}

bool Cooking::tapBee() {
    for (std::size_t i = 0; i < lunch_bees.size(); ++i) {
        // Killed bees are passed over, and the return below limits one touch to one bee even where
        // two overlap.
        if (lunch_bees[i].killed || !isTouched(lunch_bees[i].body)) continue;
        killBee(i);
        return true;
    }
    return false;
}

/// She smiles a moment at each bee, and cries on while one is left: `offerCupcake` cheers her up.
void Cooking::killBee(std::size_t index) {
    stopHint(*kitchen_hand);
    audio().play("Girl_Happy.mp3");
    enqueue(*lunch_girl, {"Happy"}, kCrying);
    // The queued crying has to go on undisturbed, so the girl's random acts stay off until
    // `offerCupcake` restarts them.
    cancel(&Cooking::girlIdleAnimation);
    run(CCSoundAction::create("bee kill.mp3", 0.5f));
    bee_sparkles[index]->run(sequence(scaleTo(0, 1), delay(0.3f), scaleTo(0.3f, 0)));

    Bee& bee = lunch_bees[index];
    bee.killed = true;
    // `isJustComplete` looks for exactly 1 in each bee, so the third kill makes the group
    // complete.
    bee.placed_count = 1;
    bee.body->scale = {};
    restartBeeIdling();
    if (index != 0) perform(*bee.body, {"Tap"});
}

}  // namespace zv
