// All that libzandorvy.so exports. docs/java-host.md tells a host's author how to use it.

#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/director.h"
#include "java_host.h"
#include "levels/catalogue.h"
#include "shell/host_notices.h"

namespace zv {
namespace {

using Notice = void (*)();

struct Library {
    explicit Library(JavaVM& vm) : host(vm) {}

    JavaHost host;
    Zandorvy game{levelTable()};
    Folders folders;
    Pixels surface;

    // Notices come on any thread, and even before there is a store to write to.
    std::mutex mutex;
    std::unique_ptr<Engine> engine;
    std::vector<Notice> earlyNotices;
};

// Never destroyed: when the process ends, other threads may still be inside, and the GL context
// is not ours.
Library* library = nullptr;

/// No C++ exception may pass into Java.
void guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& problem) {
        logLine(Severity::Error, problem.what());
    }
}

/// Before the first surface there is nothing to drive, and the call does nothing.
void onceLaunched(const std::function<void()>& work) {
    if (library->engine) guarded(work);
}

void surfaceCreated(Pixels size) {
    std::vector<Notice> earlyNotices;
    if (!library->engine) {
        if (library->folders.assets.empty())
            return logError("call nativeSetFolders before nativeInit");
        const std::scoped_lock lock{library->mutex};
        library->engine = std::make_unique<Engine>(library->host, library->game, library->folders);
        library->surface = size;
        earlyNotices = std::exchange(library->earlyNotices, {});
    }
    library->engine->surfaceCreated(size);
    for (const Notice notice : earlyNotices) notice();
}

void take(Notice notice) {
    if (const std::scoped_lock lock{library->mutex}; !library->engine) {
        return library->earlyNotices.push_back(notice);
    }
    guarded(notice);
}

/// Java counts pixels from the top.
Vec2 onCanvas(float x, float y) {
    return library->engine->toCanvas({x, static_cast<float>(library->surface.y) - y});
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    library = std::make_unique<Library>(*vm).release();
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativeSetFolders(JNIEnv* env, jclass,
                                                                 jstring assets, jstring writable) {
    guarded([&] { library->folders = {textOf(*env, assets), textOf(*env, writable)}; });
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width,
                                                           jint height) {
    guarded([=] { surfaceCreated({width, height}); });
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativeRender(JNIEnv*, jclass, jlong nanoseconds) {
    onceLaunched([=] {
        // Exact for any jlong: the clock counts nanoseconds too, in at least 64 bits.
        library->engine->runFrame(FrameClock::Time{std::chrono::nanoseconds{nanoseconds}});
    });
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativeTouchDown(JNIEnv*, jclass, jint finger,
                                                                jfloat x, jfloat y) {
    onceLaunched([=] { director().input().down(finger, onCanvas(x, y)); });
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativeTouchMove(JNIEnv*, jclass, jint finger,
                                                                jfloat x, jfloat y) {
    onceLaunched([=] { director().input().move(finger, onCanvas(x, y)); });
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativeTouchUp(JNIEnv*, jclass, jint finger) {
    onceLaunched([=] { director().input().up(finger); });
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativeTouchCancel(JNIEnv*, jclass, jint finger) {
    onceLaunched([=] { director().input().cancel(finger); });
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativeBackKey(JNIEnv*, jclass) {
    onceLaunched([] { director().input().pressBack(); });
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativePause(JNIEnv*, jclass) {
    onceLaunched([] { library->game.enterBackground(); });
}

JNIEXPORT void Java_com_tovaluk_engine_Renderer_nativeResume(JNIEnv*, jclass) {
    onceLaunched([] { library->game.enterForeground(); });
}

JNIEXPORT void Java_com_quastrel_bridge_AndroidJNI_ScaleMyView(JNIEnv* env, jobject, jstring text) {
    guarded([&] { AndroidJNI::ScaleMyView(textOf(*env, text).c_str()); });
}

JNIEXPORT void Java_com_quastrel_bridge_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject) {
    take(AndroidJNI::isAdColonyAdAvailable);
}

JNIEXPORT void Java_com_quastrel_bridge_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject) {
    take(AndroidJNI::AdColonyVideoShown);
}

JNIEXPORT void Java_com_quastrel_bridge_AndroidJNI_saveShareCallback(JNIEnv*, jobject) {
    guarded(AndroidJNI::saveShareCallback);
}

}  // extern "C"

}  // namespace zv
