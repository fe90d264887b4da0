// The GL surface that a phone would give the test host.

#include <GLES2/gl2.h>
#include <jni.h>

#include <vector>

#include "hosts/window/gl_window.h"

extern "C" {

JNIEXPORT void Java_com_tovaluk_test_TestHost_newContext(JNIEnv*, jclass) {
    // Made on the first call and never destroyed; every call, the first included, then gives it a
    // new context.
    static zv::GlWindow* window = std::make_unique<zv::GlWindow>(SDL_WINDOW_HIDDEN).release();
    window->replaceContext();
}

JNIEXPORT jintArray Java_com_tovaluk_test_TestHost_readPixels(JNIEnv* env, jclass) {
    const zv::Pixels size = zv::kCanvas;
    const jsize count = size.x * size.y;
    std::vector<jint> pixels(count);
    // Four bytes a pixel fill one jint exactly. Rows come bottom first, and on a little-endian
    // machine red is the lowest byte.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    jintArray array = env->NewIntArray(count);
    env->SetIntArrayRegion(array, 0, count, pixels.data());
    return array;
}

}  // extern "C"
