#pragma once

#include <string_view>

#include "engine/widgets/ScrollView.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/rewards/Rewards.h"

/// What the reward dialogs share: a panel that lists the rewards, and that cannot be closed until it has popped out.
class RewardDialog : public BaseDialog {
public:
    RewardDialog(DialogKind kind, std::string layout) : BaseDialog(kind, std::move(layout), DialogMotion::popUp()) {}

    void setTitle(std::string_view title) { setText("panel/lbl_title", title); }
    bool isBackable() const override { return poppedOut_; }

protected:
    void bind() override;
    /// Makes a child close the dialog once the panel has popped out.
    void dismissOn(std::string_view path);
    void list(const Rewards& rewards);
    bool hasRows() const { return !list_->widgetChildren().empty(); }
    void popOutPanel();

    virtual void onPoppedOut() {}
    virtual void onDismissed() {}

private:
    engine::Widget* panel_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    bool poppedOut_ = false;
};
