#pragma once

#include <jni.h>

/// Opens the definition of a static native method of the shell's package, in which `env` is the JNI environment:
/// `VT_NATIVE(void, gcm_GcmManager_notifyGameRegister) { ... }`.
#define VT_NATIVE(Result, name, ...)                                                                     \
    extern "C" JNIEXPORT Result JNICALL Java_com_quorvelin_valtorre_##name([[maybe_unused]] JNIEnv* env, \
                                                                           jclass __VA_OPT__(, ) __VA_ARGS__)
