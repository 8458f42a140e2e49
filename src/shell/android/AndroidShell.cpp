/*
 * Turns each request of the game to its shell into a call of a Java method, grouped by topic in
 * small structs that `AndroidShell` owns and hands out by reference. Strings, numbers and flags
 * pass straight through `jni::call`, `get` or `ask`, and results come back the same way. A method
 * is found at run time by its name and the types of its arguments and result, so a change on
 * either side has to be made on both; the compiler does not notice a mismatch.
 */
#include "shell/android/AndroidShell.h"

#include "app/events/Login.h"
#include "shell/android/JavaClasses.h"

using namespace java;
using jni::ask;
using jni::call;
using jni::get;
using std::string;

namespace {

// Stores settings through static Java methods. The getters hand the fallback to Java for a key
// without a value, and use it again here when the call itself yields nothing.
class JavaPreferences : public Preferences {
public:
    // The key is kept for the lifetime of the shell, because each secure read and write passes it
    // to Java anew.
    explicit JavaPreferences(string secureKey) : secureKey_(std::move(secureKey)) {}

    int getInt(const string& key, int fallback) override { return read("getInt", key, fallback); }
    float getFloat(const string& key, float fallback) override { return read("getFloat", key, fallback); }
    bool getBoolean(const string& key, bool fallback) override { return read("getBoolean", key, fallback); }
    string getString(const string& key, const string& fallback) override { return read("getString", key, fallback); }
    // It does not go through `read`, because the secure key precedes the setting's own key in the
    // Java method's arguments.
    string getSecureString(const string& key, const string& fallback) override {
        return ask<string>(kPreferences, "getSecureString", secureKey_, key, fallback).value_or(fallback);
    }

    void setInt(const string& key, int value) override { call(kPreferences, "setInt", key, value); }
    void setFloat(const string& key, float value) override { call(kPreferences, "setFloat", key, value); }
    void setBoolean(const string& key, bool value) override { call(kPreferences, "setBoolean", key, value); }
    void setString(const string& key, const string& value) override { call(kPreferences, "setString", key, value); }
    // The arguments start with the secure key as in `getSecureString`; a value written with one
    // key has to be read with the same one.
    void setSecureString(const string& key, const string& value) override {
        call(kPreferences, "setSecureString", secureKey_, key, value);
    }

    void backupToSdCard() override { call(kPreferences, "backupToSdCard"); }
    void recoverFromSdCard() override { call(kPreferences, "recoverFromSdCard"); }
    bool isBackupFileExists() override { return get<bool>(kPreferences, "isBackupFileExists"); }

private:
    // `Value` is deduced from the fallback, and it also sets the result type under which the Java
    // method is looked up. A fallback of type `float` therefore needs a Java method that takes and
    // returns a float.
    template <class Value>
    static Value read(const char* method, const string& key, const Value& fallback) {
        return ask<Value>(kPreferences, method, key, fallback).value_or(fallback);
    }

    string secureKey_;
};

// Gathers what the game asks about the device from several Java classes: hardware, language, time,
// package and activity.
struct JavaDevice : DeviceShell {
    int getDpi() override { return get<int>(kDevice, "getDpi"); }
    bool isNetworkAvailable() override { return get<bool>(kDevice, "isNetworkAvailable"); }
    string getModel() override { return get<string>(kDevice, "getModel"); }
    string getOS() override { return get<string>(kDevice, "getOS"); }
    string getCountry() override { return get<string>(kDevice, "getCountry"); }
    // The current language and country come from the engine's helper class, while `getCountry`
    // above asks the device class. The two countries are separate questions and may differ.
    string getCurrentLanguage() override { return get<string>(kHelper, "getCurrentLanguage"); }
    string getCurrentCountry() override { return get<string>(kHelper, "getCurrentCountry"); }
    // A 64-bit result matches Java's `long`; with `int` the lookup would search for another
    // method.
    std::int64_t getTimeZoneRawOffset() override { return get<std::int64_t>(kTime, "getTimeZoneRawOffset"); }

    string getPackageName() override { return get<string>(kSupport, "getPackageName"); }
    string getPackageChannel() override { return get<string>(kSupport, "getPackageChannel"); }
    // Passed on as an optional, so that the caller can tell a missing version name from an empty
    // one.
    std::optional<string> getVersionName() override { return ask<string>(kSupport, "getVersionName"); }
    bool isApplicationInstalled(const string& packageName) override {
        return get<bool>(kSupport, "isApplicationInstalled", packageName);
    }

    // This goes to the engine's renderer in Java, which paces the frames, and not to the device
    // class. The interval is in seconds and stays a double.
    void setAnimationInterval(double seconds) override { call(kRenderer, "setAnimationInterval", seconds); }
    void showQuitConfirmDialog() override { call(kActivity, "showQuitConfirmDialog"); }
};

// Links and forum go to the support class, a conversation with the support staff to the HelpShift
// class.
struct JavaSupport : SupportShell {
    void openMarketLink() override { call(kSupport, "openMarketLink"); }
    void openForum() override { call(kSupport, "openForum"); }
    void openLinkInBrowser(const string& link) override { call(kSupport, "openLinkInBrowser", link); }
    void showConversation(const string& topic) override { call(kHelpShift, "showConversation", topic); }
};

// The purchases of the store, keyed by product. Whatever becomes of them does not return through
// these calls.
struct JavaStore : StoreShell {
    void setNeedLoadProductKeys(const string& keys) override { call(kPurchase, "setNeedLoadProductKeys", keys); }
    // The Java method returns a boolean, and the result type is part of what JNI looks up. It is
    // therefore asked for as `bool`, though the answer is dropped.
    void startPurchase(const string& productKey) override { ask<bool>(kPurchase, "startPurchase", productKey); }
    void consumePurchase(const string& signedData) override { call(kPurchase, "consumePurchase", signedData); }
    void verifyPurchaseSuccess(float price) override { call(kPurchase, "verifyPurchaseSuccess", price); }
    string getExtraValue(const string& text) override { return get<string>(kPurchase, "getExtraValue", text); }
};

// The account and the payments of the publisher's own kit, apart from those of `JavaStore`.
struct JavaPublisher : PublisherShell {
    void login() override { call(kPublisher, "login"); }
    void loginByPage() override { call(kPublisher, "loginByPage"); }
    void logOut() override { call(kPublisher, "logOut"); }
    // Java receives the report's kind as a bare number, so the order of the enumerators is part of
    // the agreement with it. The other fields are told apart by position alone.
    void summitUserData(const PlayerReport& report) override {
        call(kPublisher, "summitUserData", static_cast<int>(report.kind), report.gold, report.userId, report.nobility,
             report.playerName, report.serverNumber, report.serverId, report.gameUUID, string());
    }
    // The order is spread into single arguments in the sequence that the Java method declares; it
    // differs from a plain list of the order's fields.
    void startPurchase(const PublisherOrder& order) override {
        call(kPublisher, "startPurchase", order.userId, order.nobility, order.price, order.playerName, order.serverId,
             order.productKey, order.packName, order.description, order.productKey);
    }
};

/// This shell signs in to Google Play by itself, so it has no `connectGoogle`.
struct JavaSocial : SocialShell {
    // The enumerator's number tells Java why the connection is made, so renumbering the enum would
    // change its meaning there.
    void connectFacebook(FacebookConnectKind kind) override {
        call(kFacebook, "connectFacebook", static_cast<int>(kind));
    }
    void shareOnFacebook(const FacebookPost& post) override {
        call(kFacebook, "shareOnFacebook", post.title, post.name, post.description, post.link, post.picture);
    }
    void inviteByFacebook(const string& title, const string& message) override {
        call(kFacebook, "inviteByFacebook", title, message);
    }

    // The quests belong to a class with static methods, while the Facebook calls above go to an
    // instance that JNI fetches first.
    void loadQuest() override { call(kQuests, "loadQuest"); }
    void showQuests() override { call(kQuests, "showQuests"); }
    void acceptQuest(const string& questId) override { call(kQuests, "acceptQuest", questId); }
    void submitEvent(const string& eventId, int increment) override {
        call(kQuests, "submitEvent", eventId, increment);
    }
};

// Events go to two services: counted ones to Countly, named ones and the passport to AppsFlyer.
struct JavaAnalytics : AnalyticsShell {
    void recordEvent(const AnalyticsEvent& event) override {
        // Segment and sum are both optional, which makes four Java overloads. A segment adds its
        // key and value before the count, and a sum goes after it. With both, the arguments are
        // name, key, value, count and sum; with neither, name and count.
        const auto record = [&](const auto&... segment) {
            // Returning here keeps an event with a sum from being recorded a second time by the
            // line below.
            if (event.sum) return call(kCountly, "recordEvent", event.name, segment..., event.count, *event.sum);
            call(kCountly, "recordEvent", event.name, segment..., event.count);
        };
        // Without a segment the parameter pack is empty, so the key and value drop out of the call
        // altogether instead of going out as blanks.
        event.segment ? record(event.segment->key, event.segment->value) : record();
    }
    void sendAppFlyerEvent(const string& name) override { call(kAppsFlyer, "sendAppFlyerEvent", name); }
    void onSaveNativeUUID(const string& passport) override { call(kAppsFlyer, "onSaveNativeUUID", passport); }
};

// The native text field that Java lays over the game, along with the clipboard, which the same
// Java class serves.
struct JavaEditBox : EditBoxShell {
    void showEditText(const EditBoxRequest& request) override {
        // The binding takes the request's members in the order of their declaration, so a member
        // added or moved there has to be followed here.
        const auto& [area, text, style, chatPadding, chatMaxHeight] = request;
        // Fourteen arguments, told apart by position: four for the area, the text, seven for the
        // style and two for the chat.
        call(kEditText, "showEditText", area.x, area.y, area.width, area.height, text, style.multiLine, style.alignment,
             style.maxLength, style.filter, style.fontSize, style.fontColor, style.option, chatPadding, chatMaxHeight);
    }
    void hideEditText() override { call(kEditText, "forceHideEditTextFromCpp"); }
    // The spelling is that of the Java method, and correcting it on this side alone would make the
    // lookup fail.
    void setEditTextValue(const string& text) override { call(kEditText, "setAndroidEditTextSreingValue", text); }
    void copyStringToClipBoard(const string& text) override { call(kEditText, "copyStringToClipBoard", text); }
};

// The web page shown over the game. All of it goes to the activity's instance, which JNI fetches
// anew for each call.
struct JavaWebView : WebViewShell {
    // The area is in pixels of the surface and goes to Java as four numbers.
    void displayWebView(PixelRect area, bool document) override {
        call(kActivity, "displayWebView", area.x, area.y, area.width, area.height, document);
    }
    void updateURL(const string& url) override { call(kActivity, "updateURL", url); }
    void updateHtml(const string& baseUrl, const string& html) override {
        call(kActivity, "updateHtml", baseUrl, html);
    }
    void removeWebView() override { call(kActivity, "removeWebView"); }
    void hideWebView() override { call(kActivity, "hideWebView"); }
    void resumeWebView() override { call(kActivity, "resumeWebView"); }
    bool isWebViewShown() override { return get<bool>(kActivity, "isWebViewShown"); }
};

}  // namespace

// Holds the topics by value, so the references that the getters hand out are good for as long as
// the shell lives. Being defined here, it keeps the Java classes out of the header.
struct AndroidShell::Topics {
    explicit Topics(string secureStringKey) : preferences(std::move(secureStringKey)) {}

    // The one topic with state of its own, the secure key; the rest merely forward.
    JavaPreferences preferences;
    JavaDevice device;
    JavaSupport support;
    JavaStore store;
    JavaPublisher publisher;
    JavaSocial social;
    JavaAnalytics analytics;
    JavaEditBox editBox;
    JavaWebView webView;
};

AndroidShell::AndroidShell(string secureStringKey) : topics_(std::make_unique<Topics>(std::move(secureStringKey))) {}

// Defaulted here and not in the header, because `unique_ptr` can delete `Topics` only where the
// type is complete.
AndroidShell::~AndroidShell() = default;

// clang-format off
Preferences& AndroidShell::preferences() { return topics_->preferences; }
DeviceShell& AndroidShell::device() { return topics_->device; }
SupportShell& AndroidShell::support() { return topics_->support; }
StoreShell& AndroidShell::store() { return topics_->store; }
PublisherShell& AndroidShell::publisher() { return topics_->publisher; }
SocialShell& AndroidShell::social() { return topics_->social; }
AnalyticsShell& AndroidShell::analytics() { return topics_->analytics; }
EditBoxShell& AndroidShell::editBox() { return topics_->editBox; }
WebViewShell& AndroidShell::webView() { return topics_->webView; }
// clang-format on
