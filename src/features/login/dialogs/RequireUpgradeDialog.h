#pragma once

#include <string>

#include "ui/dialog/BaseDialog.h"

enum class UpgradeKind { Optional, Forced };

/// Says that the server wants a newer client, and leads to it. An optional upgrade can be put off.
class RequireUpgradeDialog : public BaseDialog {
public:
    RequireUpgradeDialog();

    /// Without a `url` it leads to the game's page in the store.
    void prepareShow(UpgradeKind kind, std::string url);

protected:
    void bind() override;

private:
    std::string url_;
    engine::Widget* upgrade_ = nullptr;
    engine::Widget* later_ = nullptr;
};
