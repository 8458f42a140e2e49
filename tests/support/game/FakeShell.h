/*
 * Plays the device behind the `Shell` interface, wholly in memory. One object implements the
 * sub-interfaces and hands itself out for them, so that calls made through different ones land in
 * the same list and fields. Many actions become a line of text in `calls`, which a test reads or
 * empties with `takeCalls`. The edit box and the web view keep their present state in public
 * fields instead, and questions about the device are answered from fields that a test can set
 * beforehand.
 */
#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/Shell.h"

/// Preferences that last as long as the object.
class MemoryPreferences : public Preferences {
    using Text = std::string;

public:
    int getInt(const Text& key, int fallback) override { return get(key, fallback); }
    float getFloat(const Text& key, float fallback) override { return get(key, fallback); }
    bool getBoolean(const Text& key, bool fallback) override { return get(key, fallback); }
    Text getString(const Text& key, const Text& fallback) override { return get(key, fallback); }
    // Secure values share the map with plain ones, and the prefix keeps a secure "token" apart
    // from a plain "token".
    Text getSecureString(const Text& key, const Text& fallback) override { return get("secure/" + key, fallback); }

    void setInt(const Text& key, int value) override { values_[key] = value; }
    void setFloat(const Text& key, float value) override { values_[key] = value; }
    void setBoolean(const Text& key, bool value) override { values_[key] = value; }
    void setString(const Text& key, const Text& value) override { values_[key] = value; }
    void setSecureString(const Text& key, const Text& value) override { values_["secure/" + key] = value; }

    // Copies the whole map, so an earlier backup is replaced and not merged.
    void backupToSdCard() override { backup_ = values_; }
    // `insert` skips keys that are present: with a level of 3 now and 2 in the backup, the 3
    // stays, and only missing keys come back.
    void recoverFromSdCard() override { values_.insert(backup_.begin(), backup_.end()); }
    // A backup taken of empty preferences counts as none.
    bool isBackupFileExists() override { return !backup_.empty(); }

private:
    template <class Value>
    Value get(const Text& key, const Value& fallback) const {
        const auto found = values_.find(key);
        // The type of the fallback decides the type that is read, and it must be the stored one: a
        // key set as an int and read as a float throws `std::bad_any_cast` and does not give the
        // fallback.
        return found == values_.end() ? fallback : std::any_cast<Value>(found->second);
    }

    std::map<Text, std::any> values_;
    std::map<Text, std::any> backup_;
};

/// A shell that writes down what it is asked to do, as "startPurchase(gold_1)", and never calls back by itself.
class FakeShell : public Shell,
                  DeviceShell,
                  SupportShell,
                  StoreShell,
                  PublisherShell,
                  SocialShell,
                  AnalyticsShell,
                  EditBoxShell,
                  WebViewShell {
    using Text = std::string;

public:
    std::vector<Text> calls;
    bool networkAvailable = true;
    Text packageName = "com.quorvelin.valtorre";
    // Empty while no edit box is open.
    std::optional<EditBoxRequest> openEditBox;
    // A hidden web view still exists: `hideWebView` clears only `webViewShown`, and
    // `removeWebView` clears both.
    bool hasWebView = false;
    bool webViewShown = false;
    /// Where the web view was last placed, and whether it holds a document.
    PixelRect webViewArea;
    bool webViewDocument = false;
    std::int64_t timeZoneRawOffset = 0;
    Text country;

    // Leaves the list empty, so the next take holds only what was called in between.
    std::vector<Text> takeCalls() { return std::exchange(calls, {}); }

    Preferences& preferences() override { return preferences_; }
    // The bases after `Shell` are inherited privately, so this conversion works only inside the
    // class, and users of the shell have to come through these accessors.
    DeviceShell& device() override { return *this; }
    SupportShell& support() override { return *this; }
    StoreShell& store() override { return *this; }
    PublisherShell& publisher() override { return *this; }
    SocialShell& social() override { return *this; }
    AnalyticsShell& analytics() override { return *this; }
    EditBoxShell& editBox() override { return *this; }
    WebViewShell& webView() override { return *this; }

private:
    template <class... Args>
    void note(std::string_view method, const Args&... arguments) {
        // Each argument becomes text of its own, so `submitEvent` with "a" and 3 is noted as
        // "submitEvent(a, 3)". Without arguments the list is empty and the brackets stay.
        const std::vector<Text> texts{fmt::to_string(arguments)...};
        calls.push_back(fmt::format("{}({})", method, fmt::join(texts, ", ")));
    }

    bool isNetworkAvailable() override { return networkAvailable; }
    std::int64_t getTimeZoneRawOffset() override { return timeZoneRawOffset; }
    Text getCountry() override { return country; }
    Text getPackageName() override { return packageName; }
    void showQuitConfirmDialog() override { note(__func__); }

    void openMarketLink() override { note(__func__); }
    void openForum() override { note(__func__); }
    void openLinkInBrowser(const Text& link) override { note(__func__, link); }
    void showConversation(const Text& topic) override { note(__func__, topic); }

    void setNeedLoadProductKeys(const Text& keys) override { note(__func__, keys); }
    void startPurchase(const Text& productKey) override { note(__func__, productKey); }
    void consumePurchase(const Text& signedData) override { note(__func__, signedData); }
    void verifyPurchaseSuccess(float price) override { note(__func__, price); }
    // Answers at once and notes nothing: "abc" gives "signed abc".
    Text getExtraValue(const Text& text) override { return "signed " + text; }

    void login() override { note(__func__); }
    void loginByPage() override { note(__func__); }
    void logOut() override { note(__func__); }
    // Only the kind is noted, as the number of its enumerator.
    void summitUserData(const PlayerReport& report) override { note(__func__, static_cast<int>(report.kind)); }
    // `__func__` is the bare name, so this and the store's `startPurchase` are told apart in
    // `calls` only by their arguments.
    void startPurchase(const PublisherOrder& order) override { note(__func__, order.productKey, order.price); }

    void connectFacebook(FacebookConnectKind kind) override { note(__func__, static_cast<int>(kind)); }
    void shareOnFacebook(const FacebookPost& post) override { note(__func__, post.title); }
    void inviteByFacebook(const Text& title, const Text& message) override { note(__func__, title, message); }
    void connectGoogle(bool automatic) override { note(__func__, automatic); }
    void loadQuest() override { note(__func__); }
    void showQuests() override { note(__func__); }
    void acceptQuest(const Text& questId) override { note(__func__, questId); }
    void submitEvent(const Text& eventId, int increment) override { note(__func__, eventId, increment); }

    void recordEvent(const AnalyticsEvent& event) override { note(__func__, event.name); }
    void sendAppFlyerEvent(const Text& name) override { note(__func__, name); }
    void onSaveNativeUUID(const Text& passport) override { note(__func__, passport); }

    // A second request replaces the one that is open.
    void showEditText(const EditBoxRequest& request) override { openEditBox = request; }
    void hideEditText() override { openEditBox.reset(); }
    void setEditTextValue(const Text& text) override { note(__func__, text); }
    void copyStringToClipBoard(const Text& text) override { note(__func__, text); }

    void displayWebView(PixelRect area, bool document) override {
        hasWebView = webViewShown = true;
        webViewArea = area;
        webViewDocument = document;
    }
    void updateURL(const Text& url) override { note(__func__, url); }
    void updateHtml(const Text& baseUrl, const Text& html) override { note(__func__, baseUrl, html); }
    void removeWebView() override { hasWebView = webViewShown = false; }
    void hideWebView() override { webViewShown = false; }
    // Shows the view again only if it was not removed meanwhile; with none there, this does
    // nothing.
    void resumeWebView() override { webViewShown = hasWebView; }
    bool isWebViewShown() override { return webViewShown; }

    MemoryPreferences preferences_;
};
