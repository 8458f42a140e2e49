package com.quorvelin.valtorre.facebook;

import harness.Calls;

public class FacebookManager {
    public static FacebookManager getInstance() { return new FacebookManager(); }
    public void connectFacebook(int kind) { Calls.record(kind); }
    public void shareOnFacebook(String title, String name, String description, String link, String picture) {
        Calls.record(title, name, description, link, picture);
    }
    public void inviteByFacebook(String title, String message) { Calls.record(title, message); }

    public static native void nativeConnectFacebookSuccessCallback(int kind, String account, String token);
    public static native void nativeConnectFacebookFailCallback(int kind);
}
