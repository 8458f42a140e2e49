#pragma once

#include <memory>
#include <string>

#include "platform/Shell.h"

/// The shell of the Android package: each request is one call of a Java method.
class AndroidShell : public Shell {
public:
    /// Java encrypts the secure strings with `secureStringKey`, so stored ones are lost if it ever changes.
    explicit AndroidShell(std::string secureStringKey);
    ~AndroidShell() override;

    Preferences& preferences() override;
    DeviceShell& device() override;
    SupportShell& support() override;
    StoreShell& store() override;
    PublisherShell& publisher() override;
    SocialShell& social() override;
    AnalyticsShell& analytics() override;
    EditBoxShell& editBox() override;
    WebViewShell& webView() override;

private:
    struct Topics;

    std::unique_ptr<Topics> topics_;
};
