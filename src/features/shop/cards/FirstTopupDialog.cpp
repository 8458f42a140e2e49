/*
 * Shows the first reward of one kingdom road group in a fixed row of cells. Binding lays the cells
 * out and paints them blank, the end of the opening animation asks the server, and its reply
 * paints them again. Which reward goes where is settled apart from the widgets, as pairs of kind
 * and index that the refresh looks up in the same reward. The refresh counts on binding having
 * collected all the cells first.
 */
#include "features/shop/cards/FirstTopupDialog.h"

#include <fmt/format.h>

#include "data/EquipmentUtil.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Event.h"
#include "routes/Shop.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Shop.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/faces/GoodsFace.h"
#include "ui/widgets/faces/HeroFace.h"

using namespace engine;

namespace {

/// The kingdom road's group that holds the first top-up's reward.
constexpr int kFirstTopupGroup = 27;
/// The cells stand in a row from the panel's corner, each this wide.
constexpr float kCellMargin = 10;
// The step is wider than a cell, which leaves a gap of 107 - 87 = 20; the last cell starts at 10 +
// 4 * 107 = 438.
constexpr float kCellStep = 107;
constexpr float kCellSize = 87;

}  // namespace

std::vector<TopupCell> topupCells(const MemEventExchangeScoreItem& reward) {
    std::vector<TopupCell> cells;
    // Both limits stop the loop, so earlier kinds crowd out later ones: 3 pieces of armor and 4
    // materials give 3 armor cells and 2 material cells, and goods and heroes get none.
    const auto take = [&](TopupCell::Kind kind, std::size_t count) {
        for (std::size_t index = 0; index < count && cells.size() < FirstTopupDialog::kCells; ++index) {
            cells.push_back({kind, index});
        }
    };
    take(TopupCell::Kind::Armor, reward.armorList.size());
    take(TopupCell::Kind::Stuff, reward.armorStuffList.size());
    take(TopupCell::Kind::Goods, reward.goodsList.size());
    take(TopupCell::Kind::Hero, reward.heroList.size());
    // Pads with default cells, which are Blank, so that callers can index all kCells entries
    // without a check.
    cells.resize(FirstTopupDialog::kCells);
    return cells;
}

FirstTopupDialog::FirstTopupDialog()
    : SlideDialog(DialogType::FirstTopupDialog, "KarthaneUI/game_main_ui_first_topup_dialog.json") {}

void FirstTopupDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    closeOn("btn_close");
    onTap("btn_shop", [this] {
        routes::showMoneyShop();
        hideDialog();
    });
    for (std::size_t index = 0; index < kCells; ++index) {
        Widget* cell = child(fmt::format("pnl_reward/cell_{}", index));
        // Brings the cell to the width on screen whatever size the layout gave it: 174 wide is
        // scaled by 0.5. A cell without a width keeps its scale, as the division would fail.
        if (cell->size().width > 0) cell->setScale(kCellSize / cell->size().width);
        LayoutUtil::layoutInParent(*cell, LayoutUtil::kLeftBottom,
                                   {kCellMargin + kCellStep * static_cast<float>(index), kCellMargin});
        cells_.push_back(cell);
    }
    // An empty reward makes every cell blank, so the row is presentable until the reply arrives.
    refresh({});
}

void FirstTopupDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    request(VTProtocol::Event::GetKingdomRoadInfoRequest{.group = kFirstTopupGroup},
            [this](const VTProtocol::Event::GetKingdomRoadInfoRespons& reply) {
                // Just the first entry is shown; an empty list leaves the blanks in place.
                if (!reply.rewardList.empty()) refresh(reply.rewardList.front());
            });
}

void FirstTopupDialog::refresh(const MemEventExchangeScoreItem& reward) {
    const std::vector<TopupCell> cells = topupCells(reward);
    for (std::size_t at = 0; at < kCells; ++at) {
        Widget& cell = *cells_[at];
        const TopupCell& shown = cells[at];
        auto* goods = cell.find<GoodsFace>("face_goods");
        auto* hero = cell.find<HeroFace>("face_hero");
        auto* picture = cell.find<ImageView>("img_picture");
        // A blank cell is drawn by the goods face without data. Each part is switched on or off on
        // every pass, because the same cells are painted blank first and with the reward later.
        goods->setEnabled(shown.kind == TopupCell::Kind::Goods || shown.kind == TopupCell::Kind::Blank);
        hero->setEnabled(shown.kind == TopupCell::Kind::Hero);
        cell.find<Widget>("img_star_back")->setEnabled(shown.kind == TopupCell::Kind::Hero);
        picture->setEnabled(shown.kind == TopupCell::Kind::Armor || shown.kind == TopupCell::Kind::Stuff);
        switch (shown.kind) {
            case TopupCell::Kind::Armor:
                picture->loadTexture(EquipmentUtil::getEquipmentImageByCfgId(reward.armorList[shown.index].cfgId));
                break;
            case TopupCell::Kind::Stuff:
                picture->loadTexture(EquipmentUtil::getStuffImageByGroup(reward.armorStuffList[shown.index].group));
                break;
            case TopupCell::Kind::Goods: {
                const MemEventGoodInfoItem& item = reward.goodsList[shown.index];
                goods->refresh(item.name, item.description, {}, item.count, item.gid);
                // Needed because the blank pass before it turned the touch off.
                goods->setTouch(true);
                break;
            }
            case TopupCell::Kind::Hero: {
                const MemOneYearHero& item = reward.heroList[shown.index];
                hero->refresh(item.face, item.star);
                break;
            }
            case TopupCell::Kind::Blank:
                goods->refresh({}, {}, {}, 0, 0);
                goods->setTouch(false);
                break;
        }
    }
}
