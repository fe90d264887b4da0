// Level 5, at the basin: the girl's hands are soaped, rinsed under the tap and dried.
#pragma once

#include <optional>

#include "engine/nodes/particle_system.h"
#include "shell/screen.h"

namespace zv {

class Hand_wash_view final : public ScreenOf<Hand_wash_view> {
public:
    Hand_wash_view();

private:
    enum class Step { Soaping, Rinsing, Drying, Done };

    struct Tap {
        void (Hand_wash_view::*check)();  // Its timer, which runs while it is held.
        Sprite* handle = nullptr;
        int count = 1;                         // Frames that it has run, since it was turned on.
        bool runs = false;                     // Its water runs.
        std::optional<std::int64_t> heldBy{};  // The finger on it, if one is.

        /// Whether a finger that is down keeps it running, other than `except`.
        bool isHeld(std::optional<std::int64_t> except = std::nullopt) const;
    };

    struct Drop {
        Sprite* sprite;
        bool isWiped = false;
    };

    /// The sound of a tool at work, which must not start again on every move.
    struct Rub {
        const char* clip;
        void (Hand_wash_view::*reset)();
        bool ready = true;
        EffectId sound_id = 0;
    };

    void addWashingThings();
    void addHandsAndHead();
    void addBubblesAndDrops();
    void addHints();

    void onTouchBegan(Touches touches) override;
    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    void onOtherTouchEnded(Touches touches) override;
    bool isCarrying() const override { return soap_held || towel_held; }

    void moveSoap();
    void releaseSoap();
    void finishSoaping();

    void turnOn(Tap& tap, std::int64_t finger);
    void turnOff(Tap& tap);
    void releaseTaps(const Touch& lifted);
    void tap1_check();
    void tap2_check();
    void finishRinsing(float dropSeconds);

    void moveTowel();
    void releaseTowel();
    bool checkDry();
    void finishDrying();

    void play(Rub& rub);
    void sound_soap_rub_reset() { soap_rub.ready = true; }
    void sound_towel_rub_reset() { towel_rub.ready = true; }

    void reward(const char* praise);
    void phase_complete();
    void Navigate();

    SettingPanel* setting_handWash;
    ParticleSystem* burst;
    Step step = Step::Soaping;

    Sprite* hand_left = nullptr;
    Sprite* mask_left = nullptr;
    Sprite* mask_right = nullptr;
    std::vector<Sprite*> bubbles;
    std::vector<Drop> drops;

    Sprite* resting_soap = nullptr;
    Sprite* moving_soap = nullptr;
    ParticleSystem* resting_soap_foam = nullptr;
    ParticleSystem* moving_soap_foam = nullptr;
    Sprite* soap_hint = nullptr;
    Rub soap_rub{"soap rub.mp3", &Hand_wash_view::sound_soap_rub_reset};
    bool soap_held = false;

    Tap tap_left{&Hand_wash_view::tap1_check};
    Tap tap_right{&Hand_wash_view::tap2_check};
    ParticleSystem* water_stream = nullptr;
    Sprite* tap_hint = nullptr;
    LoopedEffect shower_sound_id;

    Sprite* towel = nullptr;
    Sprite* towel_hint = nullptr;
    Rub towel_rub{"towel RUB.mp3", &Hand_wash_view::sound_towel_rub_reset};
    bool towel_held = false;
};

}  // namespace zv
