/*
 * Calls static Java methods by class path, name and signature, and turns a failed lookup, argument
 * or call into a warning and an empty string. The public calls go through `invoke`, which looks up
 * class and method afresh each time and passes only strings.
 */
#include "java_host.h"

#include "engine/core/log.h"
#include "services/host_bridge.h"

namespace zv {
namespace {

/// Releases every local reference that is made while it lives.
class LocalFrame {
public:
    // Room for eight references: `messageBox` needs three, the class and two strings.
    explicit LocalFrame(JNIEnv& env) : env_(env), isPushed_(env.PushLocalFrame(8) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    ~LocalFrame() {
        // Popping after a failed push would release the caller's frame instead.
        if (isPushed_) env_.PopLocalFrame(nullptr);
    }

private:
    JNIEnv& env_;
    bool isPushed_;
};

/// Clears the exception, if there is one: left pending, it would break the next JNI call.
bool hasThrown(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

std::string skip(const HostMethod& method, const char* why) {
    logWarning("{}.{} {}; going on without it", method.classPath, method.name, why);
    return {};
}

}  // namespace

std::string textOf(JNIEnv& env, jstring text) {
    const char* characters = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env.ReleaseStringUTFChars(text, characters);
    return copy;
}

std::string JavaHost::invoke(const HostMethod& method, const std::vector<std::string>& arguments) {
    JNIEnv* env = nullptr;
    // Fails on a thread not attached to the VM, which is then left unattached.
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) {
        return skip(method, "cannot be called from this thread");
    }

    const LocalFrame frame{*env};
    // Whatever is already pending, as after a failed push, is cleared and the call skipped, since
    // FindClass must not run with an exception pending.
    jclass owner = hasThrown(*env) ? nullptr : env->FindClass(method.classPath);
    jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    // `hasThrown` stands first so that it also clears what a failed lookup threw, when `id` is
    // null.
    if (hasThrown(*env) || !id) return skip(method, "was not found");

    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        values.push_back({.l = env->NewStringUTF(argument.c_str())});
        if (hasThrown(*env)) return skip(method, "could not be given its argument");
    }

    const std::string_view signature = method.signature;
    jobject result = nullptr;
    // The return type closes the signature: "()V" gives nothing back, while a string result is
    // copied before `frame` releases it.
    if (signature.ends_with('V')) {
        env->CallStaticVoidMethodA(owner, id, values.data());
    } else {
        result = env->CallStaticObjectMethodA(owner, id, values.data());
    }
    if (hasThrown(*env)) return skip(method, "threw an exception");
    return signature.ends_with(")Ljava/lang/String;") ? textOf(*env, static_cast<jstring>(result))
                                                      : "";
}

void JavaHost::call(const HostMethod& method, const std::optional<std::string>& argument) {
    invoke(method, argument ? std::vector{*argument} : std::vector<std::string>{});
}

std::string JavaHost::language() {
    return invoke({kBaseActivity, "getCurrentLanguage", "()Ljava/lang/String;"}, {});
}

void JavaHost::messageBox(const std::string& title, const std::string& text) {
    invoke({kBaseActivity, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
           {title, text});
}

}  // namespace zv
