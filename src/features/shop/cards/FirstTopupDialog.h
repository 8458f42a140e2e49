#pragma once

#include <vector>

#include "data/records/Event.h"
#include "ui/dialog/BaseDialog.h"

/// What a cell of the first top-up's reward shows.
struct TopupCell {
    enum class Kind { Blank, Armor, Stuff, Goods, Hero };
    Kind kind = Kind::Blank;
    /// Into the reward's list of that kind.
    std::size_t index = 0;
};

/// The five cells of a reward: its equipment, then materials, goods and heroes, and blanks for the rest.
std::vector<TopupCell> topupCells(const MemEventExchangeScoreItem& reward);

/// The reward of the player's first purchase of gems, and the way to the gem shop.
class FirstTopupDialog : public BaseDialog {
public:
    static constexpr std::size_t kCells = 5;

    FirstTopupDialog();

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void refresh(const MemEventExchangeScoreItem& reward);

    std::vector<engine::Widget*> cells_;
};
