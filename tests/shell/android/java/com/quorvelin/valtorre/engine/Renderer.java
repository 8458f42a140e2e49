package com.quorvelin.valtorre.engine;

import harness.Calls;

public class Renderer {
    public static void setAnimationInterval(double seconds) { Calls.record(seconds); }

    public static native void nativeInit(int width, int height);
    public static native void nativeOnSurfaceChanged(int width, int height);
    public static native boolean nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeDestroy();
    public static native void nativeTouch(int phase, int finger, float x, float y);
    public static native void nativeKeyBack();
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
}
