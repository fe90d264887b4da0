// Someone who can play the game: finds things by their picture, listens, and acts only by touch.
//
// For each screen there is a routine in this folder that makes one sensible move from wherever
// things stand. Taking turns until the screen ends plays it, from its start or out of any mess.
#pragma once

#include <stdexcept>

#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "hosts/headless/headless.h"
#include "shell/setting_panel.h"

namespace zv {

using Names = std::vector<std::string>;

/// The player cannot go on: what it looks for or waits for is not there.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Player : public Headless {
public:
    explicit Player(HeadlessOptions options = {});

    // Looking.

    /// In the order of drawing, shown or not.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        director().scene()->forEach([&](Node& node) {
            if (auto* wanted = dynamic_cast<T*>(&node)) found.push_back(wanted);
        });
        return found;
    }

    std::vector<Sprite*> sprites(std::string_view picture) const;

    /// Whether some of it is on the canvas, and neither hidden, transparent nor at scale 0.
    static bool sees(const Node& node);
    bool sees(std::string_view picture) const;

    /// The topmost that can be seen, or else the topmost.
    Sprite& sprite(std::string_view picture) const;

    /// The middle of its box, on the canvas.
    static Vec2 where(const Node& node) { return node.boxOnCanvas().centre(); }
    Vec2 where(std::string_view picture) const { return where(sprite(picture)); }

    /// The one whose gear is on the canvas; null on a screen without.
    SettingPanel* panel() const;

    /// Whether the level list has pulsed on this screen: the sign that the activity is done.
    bool isInvitedBack() const;

    // Listening.

    /// The values of the events of one kind, such as "sound" or "host", in order.
    Names noted(std::string_view kind) const;
    int timesHeard(std::string_view file) const;
    Names loopsPlaying() const;

    // Waiting.

    void waitUntil(const std::function<bool()>& isSo, std::string_view what, double patience = 20);
    void waitForScreen(std::string_view name);
    void waitForTouch();

    // Playing.

    using Headless::tap;
    void tap(std::string_view picture) { tap(where(picture)); }

    /// One move of this screen's routine, or a short wait if there is nothing to do yet.
    void takeTurn();

    /// Until the next screen has the input, or this one has ended on its panel.
    void finishScreen();

    /// Through all the screens that lead on from here, until the last ends on its panel.
    void finishLevel();

    /// From the map, by dragging it and tapping the level's picture.
    void pickLevel(int level);

    /// By the panel's level list, which must be open.
    void returnToMap();

    /// From the launch, by the title's Play and then each level in turn from the map, back to the
    /// map after each. `afterEach` is told the level that has just ended.
    void playEveryLevel(const std::function<void(int level)>& afterEach = {});

    /// A screen that opens its panel and then offers a Next button only ends by that button.
    enum class Ending { PanelOrNextScreen, NextScreen };
    using Routine = void (*)(Player&);

    /// For the routines to call at start-up. The result is only there to be assigned.
    static bool learn(std::string_view screen, Routine routine,
                      Ending ending = Ending::PanelOrNextScreen);
    static bool canPlay(std::string_view screen);

private:
    bool hasEndedOnPanel() const;

    std::weak_ptr<Node> invitedOn_;
};

}  // namespace zv
