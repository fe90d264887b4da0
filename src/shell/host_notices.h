// What the host tells the game. Each may come on any thread.
#pragma once

namespace zv {

class AndroidJNI {
public:
    /// Squeezes the screens to n + 1 percent, n being the number that the text starts with.
    static void ScaleMyView(const char* text);

    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
    static void saveShareCallback();
};

}  // namespace zv
