/*
 * Builds the reward rows, stacks them in the scroll list and pops the panel out. bind() scales the
 * panel to 0, list() fills it unseen, and popOutPanel() grows it and then sets poppedOut_, without
 * which the close buttons do nothing.
 */
#include "ui/rewards/RewardDialog.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "ui/rewards/GetGoodsItem.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 110;
constexpr float kPopSeconds = 0.2f;

std::vector<GetGoodsItem*> makeRows(const Rewards& rewards) {
    std::vector<GetGoodsItem*> rows;
    const auto newRow = [&] { return rows.emplace_back(GameWidget::require<GetGoodsItem>()); };
    const auto addRows = [&](const auto& entries) {
        for (const auto& entry : entries) newRow()->prepareShow(entry);
    };
    GameWidget::binding([&] {
        addRows(rewards.equipment);
        addRows(rewards.materials);
        addRows(rewards.goods);
        addRows(rewards.resources);
        addRows(rewards.things);
        // A gift level wins even when experience is set too, and an experience of 0 gets no row.
        if (rewards.giftLevel)
            newRow()->prepareShowGift(*rewards.giftLevel);
        else if (rewards.experience > 0)
            newRow()->prepareShowExperience(rewards.experience);
    });
    return rows;
}

}  // namespace

void RewardDialog::bind() {
    panel_ = child("panel");
    panel_->setScale(0);
    list_ = child<ScrollView>("panel/list_bg/pnl_item");
    list_->removeAllNodes();  // The scroll indicator.
    dismissOn("panel/btn_close");
}

void RewardDialog::dismissOn(std::string_view path) {
    onTap(path, [this] {
        if (!poppedOut_) return;
        hideDialog();
        onDismissed();
    });
}

void RewardDialog::list(const Rewards& rewards) {
    const auto rows = makeRows(rewards);
    // Rows are placed from the top down, so y starts at the full inner height. In a 500 high list,
    // three rows need 330, so 500 is used and they stand at 390, 280 and 170; six rows need 660
    // and the last stands at 0.
    float y = std::max(rows.size() * kRowHeight, list_->size().height);
    list_->removeAllChildren();
    list_->setInnerSize({list_->size().width, y});
    for (GetGoodsItem* row : rows) {
        y -= kRowHeight;
        row->setPosition({0, y});
        list_->addChild(row);
    }
}

void RewardDialog::popOutPanel() {
    panel_->runAction(sequence(easeExponentialOut(scaleTo(kPopSeconds, 1)), call([this] {
                                   // The flag is set before the hook, so onPoppedOut() already
                                   // sees a dialog that can be closed.
                                   poppedOut_ = true;
                                   onPoppedOut();
                               })));
}
