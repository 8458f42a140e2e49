#pragma once

#include <cstdint>

#include "data/records/Goods.h"
#include "features/player/profile/ProfileRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

/// The player's own numbers and state: rank, nobility, prestige, cities, power, kills, the protection that holds and
/// the vacation item.
class MainInfoUserInfoPanel : public GameWidget {
public:
    MainInfoUserInfoPanel();

    void prepareShow();
    /// Shows the state the player is in now.
    void prepareShowState();
    profile::StateHelp helpKind() const { return help_; }
    const MemGood& vacationItem() const { return vacation_; }

protected:
    void bind() override;

private:
    void tick();

    std::int64_t endsAt_ = 0;
    profile::StateHelp help_ = profile::StateHelp::Normal;
    MemGood vacation_;
};

/// The player's profile: the header with name, alliance, face, id and VIP, over a tab of numbers or of VIP.
class MainInfoDialog : public BaseDialog {
public:
    enum Tab { UserInfo = 0, Vip = 1 };

    MainInfoDialog();

    void prepareShow();
    void switchPanel(int index);
    engine::Widget* getCurrentPanel() const { return panel_; }
    int currentTab() const { return tab_; }

protected:
    void bind() override;

private:
    void showTab(const char* path, bool selected);
    void tapVip(bool tab);
    void updatePerSecond();

    int tab_ = UserInfo;
    engine::Widget* panel_ = nullptr;
};
