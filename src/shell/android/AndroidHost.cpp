/*
 * Keeps one game and its shell for the process and lets Java's threads reach it under a single
 * lock. Java launches it with the surface's size, then drives it frame by frame, and callbacks
 * posted from other threads wait in a queue until a frame hands them to the director.
 */
#include "shell/android/AndroidHost.h"

#include "shell/android/JavaClasses.h"

namespace {

/// A package chooses its settings as Java system properties, before the first surface is made.
std::string setting(const std::string& name, const std::string& fallback = {}) {
    // The name `fileServer`, for example, is looked up as `valtorre.fileServer`.
    return jni::ask<std::string>({"java/lang/System"}, "getProperty", "valtorre." + name).value_or(fallback);
}

Application::Options optionsFromSettings(engine::Size frameSize) {
    Application::Options options;
    options.frameSize = frameSize;
    options.writablePath = setting("writablePath");
    options.contentPath = setting("contentPath");

    NetSettings& net = options.net;
    // Each value of `net` is its own fallback, so a property that is not set keeps the default of
    // `NetSettings`.
    net.transportKey = setting("transportKey", net.transportKey);
    net.translateSignPrefix = setting("translateSignPrefix", net.translateSignPrefix);
    net.purchaseCheckPrefix = setting("purchaseCheckPrefix", net.purchaseCheckPrefix);
    net.fileServer = setting("fileServer", net.fileServer);
    // A given host replaces the whole default list with one entry. The port property counts only
    // together with a host.
    if (const std::string host = setting("serverListHost"); !host.empty()) {
        net.serverListHosts = {{host, setting("serverListPort", HostData().port)}};
    }
    return options;
}

}  // namespace

AndroidHost& AndroidHost::get() {
    // Never destroyed: at the process's exit Java's threads may still be calling.
    static AndroidHost* const host = std::make_unique<AndroidHost>().release();
    return *host;
}

void AndroidHost::launch(engine::Size frameSize) {
    const std::scoped_lock lock(mutex_);
    // A surface that is made anew finds the game running and leaves it as it is, with its first
    // frame size.
    if (application_) return;
    shell_ = std::make_unique<AndroidShell>(setting("secureStringKey", "valtorre7sandbox4store"));
    // The shell is made first because the application keeps using it. Until the constructor
    // returns `application_` is null, so a query that Java makes from inside it gets the default.
    application_ = std::make_unique<Application>(*shell_, optionsFromSettings(frameSize));
}

bool AndroidHost::render() {
    const std::scoped_lock lock(mutex_);
    if (!application_) return false;
    engine::Director& director = application_->director();
    // Callbacks posted before the launch are still in the queue here, since nothing is polled
    // without a game.
    for (std::function<void()> callback; posted_.poll(callback);) director.post(std::move(callback));
    director.runFrame();
    return !director.hasEnded();
}

void AndroidHost::destroy() {
    const std::scoped_lock lock(mutex_);
    // The application goes before the shell, which it may still call while it shuts down.
    application_.reset();
    shell_.reset();
}

void AndroidHost::withGame(const std::function<void(Application&)>& use) {
    const std::scoped_lock lock(mutex_);
    if (application_) use(*application_);
}
