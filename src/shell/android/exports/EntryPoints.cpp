// The life of the game as the shell's renderer drives it. All of these are called on the renderer's thread.

#include <exception>

#include "shell/android/AndroidHost.h"
#include "shell/android/Jni.h"
#include "shell/android/exports/Export.h"

using namespace engine;

namespace {

/// A C++ exception must not unwind through Java's frames, so it goes on as a Java one.
void guarded(JNIEnv* env, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        if (jclass type = env->FindClass("java/lang/RuntimeException")) env->ThrowNew(type, error.what());
    }
}

void withGame(JNIEnv* env, const std::function<void(Application&)>& use) {
    guarded(env, [&] { AndroidHost::get().withGame(use); });
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVm(vm);
    return JNI_VERSION_1_4;
}

VT_NATIVE(void, engine_Renderer_nativeInit, jint width, jint height) {
    guarded(env, [=] { AndroidHost::get().launch(Size(width, height)); });
}

VT_NATIVE(void, engine_Renderer_nativeOnSurfaceChanged, jint width, jint height) {
    withGame(env, [=](Application& game) { game.director().setFrameSize(Size(width, height)); });
}

VT_NATIVE(jboolean, engine_Renderer_nativeRender) {
    bool goesOn = false;
    guarded(env, [&] { goesOn = AndroidHost::get().render(); });
    return goesOn;
}

VT_NATIVE(void, engine_Renderer_nativeOnPause) {
    withGame(env, &Application::enterBackground);
}

VT_NATIVE(void, engine_Renderer_nativeOnResume) {
    withGame(env, &Application::enterForeground);
}

VT_NATIVE(void, engine_Renderer_nativeDestroy) {
    guarded(env, [] { AndroidHost::get().destroy(); });
}

/// `phase` is a `TouchPhase`; the place is in pixels from the top left.
VT_NATIVE(void, engine_Renderer_nativeTouch, jint phase, jint finger, jfloat x, jfloat y) {
    withGame(env, [=](Application& game) {
        Director& director = game.director();
        director.touches().dispatch(static_cast<TouchPhase>(phase), TouchPoint{finger, director.frameToDesign({x, y})});
    });
}

VT_NATIVE(void, engine_Renderer_nativeKeyBack) {
    withGame(env, [](Application& game) { game.director().backKey().press(); });
}

VT_NATIVE(void, engine_Renderer_nativeInsertText, jstring text) {
    withGame(env, [=](Application& game) { game.director().textInput().insertText(jni::fromJava(*env, text)); });
}

VT_NATIVE(void, engine_Renderer_nativeDeleteBackward) {
    withGame(env, [](Application& game) { game.director().textInput().deleteBackward(); });
}
