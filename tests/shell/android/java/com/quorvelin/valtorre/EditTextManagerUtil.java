package com.quorvelin.valtorre;

import harness.Calls;

public class EditTextManagerUtil {
    public static void showEditText(int x, int y, int width, int height, String text, boolean multiLine, int alignment,
            int maxLength, int filter, int fontSize, int fontColor, int option, int chatPadding, int chatMaxHeight) {
        Calls.record(x, y, width, height, text, multiLine, alignment, maxLength, filter, fontSize, fontColor, option,
            chatPadding, chatMaxHeight);
    }
    public static void forceHideEditTextFromCpp() { Calls.record(); }
    public static void setAndroidEditTextSreingValue(String text) { Calls.record(text); }
    public static void copyStringToClipBoard(String text) { Calls.record(text); }

    public static native void nativeReturnString(String text, int height);
    public static native void nativeForceHideEditTextFromJava();
}
