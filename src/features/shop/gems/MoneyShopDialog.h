#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Shop.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class CheckBox;
class Label;
class LoadingBar;
class ScrollView;
}  // namespace engine
namespace VTProtocol::User {
struct GetPayInfoResponse;
}
class MoneyPurchaseItem;

/// The gem shop: the player's gems, the top-up towards its next reward, and a card for each pack on offer, with the
/// promoted packs of the current period among them. A confirmed purchase draws the promotion anew.
class MoneyShopDialog : public BaseDialog {
public:
    MoneyShopDialog();

    /// Asks for the packs again, at most once in half a minute.
    void refreshAllItems();
    /// Draws the promotion and the cards from the server's list of packs.
    void rebuild(const VTProtocol::User::GetPayInfoResponse& reply);
    const std::vector<CfgMoneyShop>& shownPacks() const { return shown_; }
    const std::vector<MoneyPurchaseItem*>& cards() const { return items_; }

protected:
    void bind() override;
    void onEnter() override;
    void onShowDidEnd() override;
    void update(float dt) override;

private:
    void requestPayInfo();
    void showTopup(const MemNextReward& next);
    void layOutCards();
    void cullCards();
    void onPurchaseConfirmed();
    void showNextReward();

    engine::Label* gems_ = nullptr;
    engine::Label* percent_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::ScrollView* cards_ = nullptr;
    std::vector<CfgMoneyShop> shown_;
    std::vector<MoneyPurchaseItem*> items_;
    std::vector<float> heights_;
    std::vector<MemGood> nextRewardGoods_;
    std::int64_t lastPayInfoTime_ = 0;
};

/// Tells a player whose country pays through another provider how the payment goes, until he asks not to be told.
class PaymentTipsDialog : public BaseDialog {
public:
    PaymentTipsDialog();

protected:
    void bind() override;
    void onHideDidEnd() override;

private:
    engine::CheckBox* neverAgain_ = nullptr;
};
