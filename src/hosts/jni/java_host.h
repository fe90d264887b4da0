// The game's calls into a Java host. Nothing that the host does or lacks can stop the game.
#pragma once

#include <jni.h>

#include <vector>

#include "engine/platform/host.h"

namespace zv {

class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM& vm) : vm_(vm) {}

    void call(const HostMethod& method, const std::optional<std::string>& argument) override;
    std::string language() override;
    void messageBox(const std::string& title, const std::string& text) override;

private:
    /// On the calling thread. Gives what a method that returns a string returned, else nothing.
    std::string invoke(const HostMethod& method, const std::vector<std::string>& arguments);

    JavaVM& vm_;
};

/// Empty for null.
std::string textOf(JNIEnv& env, jstring text);

}  // namespace zv
