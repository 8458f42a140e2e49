#pragma once

#include <optional>

#include "data/records/Exchange.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

class DonationTaskPanel;

/// Asks whether to hand in what a donation asks for, and what the player owns of it.
class DonationConfirmDialog : public BaseDialog {
public:
    DonationConfirmDialog();

    void prepareShow(const MemDonation& donation);
    /// The donation tab whose row opened it, which takes the reply.
    void setPanel(const Owner<DonationTaskPanel>& panel) { panel_ = panel; }
    void setOwnCount(int count) { owned_ = count; }
    int ownCount() const { return owned_; }

protected:
    void bind() override;

private:
    void donate();

    MemDonation donation_;
    int required_ = 0;
    int owned_ = 0;
    Owner<DonationTaskPanel> panel_;
};

/// Deals new donations for gold.
class DonationHighRefreshDialog : public BaseDialog {
public:
    DonationHighRefreshDialog();

    void prepareShow(int price);
    /// The donation tab that opened it, which takes the new donations.
    void setPanel(const Owner<DonationTaskPanel>& panel) { panel_ = panel; }

protected:
    void bind() override;

private:
    Owner<DonationTaskPanel> panel_;
};

/// Deals new donations for the courier's goods, used or bought and used.
class DonationLowRefreshDialog : public BaseDialog {
public:
    DonationLowRefreshDialog();

    void prepareShow(int remaining);
    /// The donation tab that opened it, which takes the new donations.
    void setPanel(const Owner<DonationTaskPanel>& panel) { panel_ = panel; }

protected:
    void bind() override;

private:
    void show(const GoodsOffer& writ);
    /// Whether a donation is left to refresh for; says so when not.
    bool anyLeft() const;

    int remaining_ = 0;
    GoodsOffer writ_;
    /// A second tap on Buy before the answer buys nothing.
    SpendHold buying_;
    Owner<DonationTaskPanel> panel_;
};

/// Offers the box that holds the jewel a donation lacks.
class DonationNoJeweDialog : public BaseDialog {
public:
    DonationNoJeweDialog();

    /// Offers the jewel boxes for `donation`, of which `owned` are held; `confirm`, the confirmation beneath, follows
    /// the count as boxes are opened.
    void prepareShow(const MemDonation& donation, int owned, const Owner<DonationConfirmDialog>& confirm);
    int ownCount() const { return owned_; }

protected:
    void bind() override;

private:
    void show(const GoodsOffer& box);
    void refreshNeedItem();
    void onGoodsUsed(const MemGood* goods);

    MemDonation donation_;
    Owner<DonationConfirmDialog> confirm_;
    MemGood needed_;
    int owned_ = 0;
    std::optional<GoodsOffer> box_;
};
