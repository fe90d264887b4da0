// What the game asks of whatever owns the window: the desktop, a Java activity or a test.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

/// A static method of the host, in JNI's notation.
struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

class Host {
public:
    virtual ~Host() = default;

    /// Looks the method up and calls it. A method that the host lacks is skipped.
    virtual void call(const HostMethod& method, const std::optional<std::string>& argument) = 0;

    /// The device's language as a two-letter code, or empty.
    virtual std::string language() = 0;

    virtual void messageBox(const std::string& title, const std::string& text) = 0;

    /// A setting by name, empty if unset. By default it is the environment variable.
    virtual std::string setting(const char* name);

    /// Hears of every sound, screen and missing asset.
    virtual void observe(std::string_view /*kind*/, std::string_view /*value*/) {}
};

Host& host();

}  // namespace zv
