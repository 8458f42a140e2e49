package com.quorvelin.valtorre;

import harness.Calls;

public class Valtorre {
    public static Object getJavaActivity() { return new Valtorre(); }
    public void showQuitConfirmDialog() { Calls.record(); }
    public void displayWebView(int x, int y, int width, int height, boolean document) {
        Calls.record(x, y, width, height, document);
    }
    public void updateURL(String url) { Calls.record(url); }
    public void updateHtml(String baseUrl, String html) { Calls.record(baseUrl, html); }
    public void removeWebView() { Calls.record(); }
    public void hideWebView() { Calls.record(); }
    public void resumeWebView() { Calls.record(); }
    public boolean isWebViewShown() { return true; }

    public static native void showExplainationDialog();
}
