#pragma once

#include <cstdint>
#include <vector>

#include "ui/GameWidget.h"

class SpineButton;
struct CfgMoneyShop;

namespace engine {
class Label;
}

/// The city top bar's shop entry: the premium pack now promoted with its countdown, the pay information from which
/// the pack is chosen, and the pop-up that offers it by itself at most once every six hours after a login. The
/// one-time prompt to rename the player comes at the same moment, so it is here too.
class PromotedPackEntry {
public:
    /// Finds the entry in the bar, which sends the requests and hears their replies.
    void build(GameWidget& bar);

    /// Once the login's show information is applied: the rename prompt, or the pay information.
    void offerPayInfoAndRename();
    /// Puts the promoted pack's skeleton on the entry, or hides the entry when the promotion is over.
    void refreshPromoteItem();
    /// Every second: the countdown, the entry shown while it runs, and a new choice when the cycle ends.
    void updateTime();
    void requestPayInfo(bool busy);

    /// The seconds left as last counted; the entry shows while they are above 0.
    std::int64_t secondsLeft() const { return secondsLeft_; }

private:
    void onPayInfo(const std::vector<CfgMoneyShop>& packs);
    void onTap();
    /// The entry shows while the promotion has seconds left.
    void refreshShown();

    GameWidget* bar_ = nullptr;
    engine::Widget* entry_ = nullptr;
    engine::Widget* holder_ = nullptr;
    engine::Label* time_ = nullptr;
    SpineButton* spine_ = nullptr;
    std::int64_t secondsLeft_ = 0;
    /// Whether the pay information opens the pop-up, which the player asked for or the game offers unasked.
    enum class Opening { None, Tapped, Offered };
    Opening showWhenPaid_ = Opening::None;
    bool requestPending_ = false;
};
