#pragma once

#include "platform/Preferences.h"
#include "platform/shell/AnalyticsShell.h"
#include "platform/shell/DeviceShell.h"
#include "platform/shell/EditBoxShell.h"
#include "platform/shell/PublisherShell.h"
#include "platform/shell/SocialShell.h"
#include "platform/shell/StoreShell.h"
#include "platform/shell/SupportShell.h"
#include "platform/shell/WebViewShell.h"
#include "util/Singleton.h"

/// All that the game asks of the program around it, by topic. Whatever a shell does not override does nothing and
/// gives its default. Calls are made on the main thread, and answers come back through `ShellCallbacks.h`.
class Shell {
public:
    virtual ~Shell() = default;

    virtual Preferences& preferences() { return absent<Preferences>(); }
    virtual DeviceShell& device() { return absent<DeviceShell>(); }
    virtual SupportShell& support() { return absent<SupportShell>(); }
    virtual StoreShell& store() { return absent<StoreShell>(); }
    virtual PublisherShell& publisher() { return absent<PublisherShell>(); }
    virtual SocialShell& social() { return absent<SocialShell>(); }
    virtual AnalyticsShell& analytics() { return absent<AnalyticsShell>(); }
    virtual EditBoxShell& editBox() { return absent<EditBoxShell>(); }
    virtual WebViewShell& webView() { return absent<WebViewShell>(); }

private:
    template <class Topic>
    static Topic& absent() {
        static Topic topic;
        return topic;
    }
};

/// Knows the shell that the game runs in.
class ShellBridge : public Singleton<ShellBridge> {
public:
    /// Comes before every other service, and also opens the settings. `shell` must outlive the singletons.
    void init(Shell& shell);

private:
    friend Shell& currentShell();

    Shell* shell_ = nullptr;
};

/// For the classes of `platform/`; the rest of the game goes through those. Without a shell, one that does nothing.
Shell& currentShell();

/// Comes before a call that takes the player to a screen of the shell (a store, a login, a post), from which coming
/// back is no reason to reload the game.
void leaveGameForShell();
