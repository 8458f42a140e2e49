#pragma once

#include <cstdint>
#include <optional>

#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

/// One peace shield, the plain one or the long one: used while one is owned, else bought and used at once. While
/// the cool-down of the last shield runs, the use button counts it down.
class UseNoWarDialog : public BaseDialog {
public:
    UseNoWarDialog();

    void prepareShow(int gid);
    void updatePerSecond();
    int gid() const { return gid_; }

protected:
    void bind() override;

private:
    void showCooldown(std::int64_t endsAt);
    void showUsable();
    void use();
    void buy();
    void buyAndUse();

    int gid_ = 0;
    std::int64_t cooldownEnd_ = 0;
    std::optional<GoodsOffer> offer_;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// The two peace shields side by side, each used while owned, else bought.
class ChooseNoWarItemDialog : public BaseDialog {
public:
    ChooseNoWarItemDialog();

    void prepareShow();
    const GoodsOffer& shields() const { return shields_; }

protected:
    void bind() override;

private:
    void use(int gid);

    GoodsOffer shields_;
};
