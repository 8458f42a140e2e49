/*
 * Fills the rewards tab of the cross-server event with the bands of places and what each pays. One
 * request brings three lists; selectButton then swaps in a CrossServerRewardListPanel for the
 * chosen list, which builds its first bands as rows and keeps a copy of the rest for
 * CrossServerRewardDetailDialog. The arrays of buttons, layouts and lists share one index, the
 * value of CrossServerRewardType. Rows draw either one large picture of gold or a line of cells,
 * and both are placed from the corner of the layout's pnl_pos, which serves only as a marker.
 */
#include "features/crossbattle/standing/CrossServerRewardPanel.h"

#include <fmt/format.h>

#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/CrossBattle.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CrossBattle.h"
#include "ui/rewards/EventRewardCells.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace crossRewards;

namespace {

// Indexed by CrossServerRewardType, as are kLayouts, kRowsShown and kRowsTop below and the panel's
// lists_. A change to the order of the enum must be made in all of them.
constexpr const char* kButtons[] = {"btn_person_reward", "btn_union_reward", "btn_server_reward"};
constexpr const char* kLayouts[] = {"KarthaneUI/crossserver_ui_reward_person_pnl.json",
                                    "KarthaneUI/crossserver_ui_reward_union_pnl.json",
                                    "KarthaneUI/crossserver_ui_reward_server_pnl.json"};
/// How many bands each reward shows as rows, and the top of the first row: near the top of their panel, so that the
/// last row stays above the button under it.
constexpr int kRowsShown[] = {4, 3, 0};
constexpr float kRowsTop[] = {428, 409, 0};
/// The server's reward offers its whole list only when it has more bands than this.
constexpr std::size_t kServerBandsShown = 4;
// Also the length of kPlayerGold and kAllianceGold: a band's index must be below this before it
// picks a picture there.
constexpr int kTopBands = 3;
// The least number of cells on a large row, not a limit: a band with more goods runs on past the
// fifth slot.
constexpr int kSlots = 5;
constexpr float kCellSize = 78;
constexpr float kPlayerGoldHeight = 85;
constexpr float kAllianceGoldHeight = 125;
/// The amounts beside the gold, in the shop's lettering.
constexpr const char* kAmountFont = "KarthaneUI/font_ui/shop.fnt";

// A picture of gold and its vertical shift from the anchor's middle, in points; a negative shift
// lowers it.
struct Gold {
    const char* picture;
    float y;
};
constexpr Gold kPlayerGold[] = {{"KarthaneUI/shop_ui/main_shop_ui_gold_3.png", -9},
                                {"KarthaneUI/shop_ui/main_shop_ui_gold_1.png", -9},
                                {"KarthaneUI/shop_ui/main_shop_ui_gold_0.png", -12}};
constexpr Gold kAllianceGold[] = {{"KarthaneUI/shop_ui/main_shop_ui_gold_3.png", -9},
                                  {"KarthaneUI/shop_ui/main_shop_ui_gold_2.png", -9},
                                  {"KarthaneUI/shop_ui/main_shop_ui_gold_1.png", -12}};

// Bands count from 0 and the pictures from 1, so band 0 takes rank1.
std::string medalOf(int type) {
    return fmt::format("KarthaneUI/event_ui/event_ui_newking_rank{}_icon.png", type + 1);
}

std::string rankIconOf(int type) {
    return fmt::format("KarthaneUI/event_ui/event_ui_rank_reward_icon_{}.png", type + 1);
}

/// The lower left corner of a widget in its parent.
Vec2 cornerOf(const Widget& widget) {
    // The position is that of the anchor point, so the part of the size before it is taken off: a
    // widget at (100, 50), anchored at its centre and 80 by 40 in size, has its corner at (60,
    // 30). Scale is not counted.
    return widget.position() -
           Vec2{widget.anchorPoint().x * widget.size().width, widget.anchorPoint().y * widget.size().height};
}

/// A cell in a slot of a row, from the anchor's corner on.
template <class Cell>
Cell* addCell(Widget& row, const Widget& anchor, int slot, float size) {
    // The step between cells is the anchor's width, not the cell's: with the corner at x 20 and an
    // anchor 90 wide, slot 2 stands at 200. The size reaches the big cells alone, so callers with
    // small cells pass 0. Null means that no cell was made; a caller that has already counted the
    // slot then leaves a gap there.
    auto* cell = engine::create<Cell>();
    if (!cell) return nullptr;
    const Vec2 corner = cornerOf(anchor);
    cell->setAnchorPoint({0, 0});
    cell->setPosition({corner.x + static_cast<float>(slot) * anchor.size().width, corner.y});
    if constexpr (std::is_same_v<Cell, EventComoinentGiftRewardItemBig>) cell->setSize(static_cast<int>(size));
    row.addChild(cell);
    return cell;
}

/// A picture of gold scaled to a height, with its amount beside it, level with the anchor's middle.
void showGold(Widget& back, const Widget& anchor, const Gold& gold, float height, Vec2 amountAt, float amountScale,
              int amount, float shiftX = 0) {
    // Picture and amount are both placed from this corner, not from each other, so shiftX moves
    // the picture alone and the amount stays where amountAt puts it.
    const Vec2 corner = cornerOf(anchor);
    const float middle = corner.y + anchor.size().height / 2;
    if (auto* picture = engine::create<ImageView>(gold.picture)) {
        picture->setAnchorPoint({0, 0.5f});
        // A picture 170 high shown at 85 gets the scale 0.5. The lower bound of 1 keeps a picture
        // without a height from dividing by zero.
        picture->setScale(height / std::max(1.0f, picture->size().height));
        picture->setPosition({corner.x + shiftX, middle + gold.y});
        back.addChild(picture);
    }
    auto* label = engine::create<LabelBMFont>();
    if (!label) return;
    label->setFontFile(kAmountFont);
    label->setText(StringUtil::formatIntWithComma(amount));
    label->setAnchorPoint({0, 0.5f});
    label->setScale(amountScale);
    label->setPosition({corner.x + amountAt.x, middle + amountAt.y});
    back.addChild(label);
}

}  // namespace

namespace crossRewards {

std::string bandText(const MemRankRewardItem& band) {
    if (band.minRank == band.maxRank) return std::to_string(band.minRank);
    return fmt::format("{}-{}", band.minRank, band.maxRank);
}

int allianceGold(const MemRankRewardItem& band) {
    int gold = 0;
    for (const MemEventGoodInfoItem& goods : band.goodsList) {
        if (goods.gid == 0) gold = goods.count;
    }
    return gold;
}

}  // namespace crossRewards

// ---- Rows

void CrossServerRewardItem::prepareShow(const MemRankRewardItem& band, int type) {
    // The first three bands stand large, the others on a low row: the row takes its form once it knows which.
    const bool top = type >= 0 && type < kTopBands;
    auto* form = engine::create<GameWidget>(std::string(top ? "KarthaneUI/crossserver_ui_reward_item.json"
                                                            : "KarthaneUI/crossserver_ui_reward_item_low.json"));
    if (!form) return;
    setSize(form->size());
    addChild(form);
    // Rank icons are set for bands 0 to 5 only; a later band keeps what its layout shows.
    if (type >= 0 && type <= 5) form->setImage("img_back/img_rank_icon", rankIconOf(type));
    if (top) return showTop(*form, band, type);
    showLow(*form, band);
}

// Needs a type from 0 to 2, which prepareShow has checked, because it indexes kPlayerGold. A band
// that pays money and no goods gets the large picture of gold instead of cells.
void CrossServerRewardItem::showTop(GameWidget& form, const MemRankRewardItem& band, int type) {
    form.setImage("img_back/img_rank", medalOf(type));
    Widget* back = form.find<Widget>("img_back");
    const Widget* anchor = form.find<Widget>("img_back/pnl_pos");
    if (!back || !anchor) return;
    if (band.money > 0 && band.goodsList.empty()) {
        return showGold(*back, *anchor, kPlayerGold[type], kPlayerGoldHeight, {80, 0}, 0.6f, band.money);
    }
    // One counter runs through money, armour, materials and goods, so the kinds follow each other
    // without gaps. Money, one armour and two goods take slots 0 to 3.
    int slot = 0;
    if (band.money > 0) {
        if (auto* cell = addCell<EventComoinentGiftRewardItemBig>(*back, *anchor, slot++, kCellSize))
            cell->prepareShowMoney(band.money, false);
    }
    for (const MemArmorInfo& armour : band.armorList) {
        if (auto* cell = addCell<EventComoinentGiftRewardItemBig>(*back, *anchor, slot++, kCellSize))
            cell->prepareShow(armour);
    }
    for (const MemStuff& stuff : band.armorStuffList) {
        if (auto* cell = addCell<EventComoinentGiftRewardItemBig>(*back, *anchor, slot++, kCellSize))
            cell->prepareShow(stuff);
    }
    for (const MemEventGoodInfoItem& goods : band.goodsList) {
        if (auto* cell = addCell<EventComoinentGiftRewardItemBig>(*back, *anchor, slot++, kCellSize))
            cell->prepareShow(goods);
    }
    // The slots left over get cells with a blank goods entry, so that a large row has at least
    // five: after four filled slots only slot 4 is added here.
    for (; slot < kSlots; ++slot) {
        if (auto* cell = addCell<EventComoinentGiftRewardItemBig>(*back, *anchor, slot, kCellSize))
            cell->prepareShow(MemEventGoodInfoItem{});
    }
}

// Places are written as text here, since low rows have no medal. Money comes first and goods
// follow from the next slot.
void CrossServerRewardItem::showLow(GameWidget& form, const MemRankRewardItem& band) {
    form.setText("img_back/lbl_rank", bandText(band));
    Widget* back = form.find<Widget>("img_back");
    const Widget* anchor = form.find<Widget>("img_back/pnl_pos");
    if (!back || !anchor) return;
    int slot = 0;
    if (band.money > 0) {
        if (auto* cell = addCell<EventComoinentGiftRewardItemSmall>(*back, *anchor, slot++, 0))
            cell->prepareShowMoney(band.money);
        if (band.goodsList.empty()) return;
    }
    // Armour and materials are not shown on a low row.
    for (const MemEventGoodInfoItem& goods : band.goodsList) {
        if (auto* cell = addCell<EventComoinentGiftRewardItemSmall>(*back, *anchor, slot++, 0))
            cell->prepareShow(goods);
    }
}

// Only the three first bands have a medal and a picture of gold; for any other index the row stays
// as its layout made it. The picture is moved 10 points left, while the amount keeps its place 79
// points from the corner.
void CrossServerUnionRewardItem::prepareShow(const MemRankRewardItem& band, int type) {
    if (type < 0 || type >= kTopBands) return;
    setImage("img_back/img_rank", medalOf(type));
    setImage("img_back/img_rank_icon", rankIconOf(type));
    Widget* back = find<Widget>("img_back");
    const Widget* anchor = find<Widget>("img_back/pnl_pos");
    if (!back || !anchor) return;
    showGold(*back, *anchor, kAllianceGold[type], kAllianceGoldHeight, {79, 10}, 0.8f, allianceGold(band), -10);
}

// ---- One reward

CrossServerRewardListPanel::CrossServerRewardListPanel(CrossServerRewardType type)
    : GameWidget(kLayouts[static_cast<int>(type)]), type_(type) {}

// Fits the rules to their text and connects the buttons. The label and the scroll view are used
// unchecked, so each of the three layouts must hold them under these paths.
void CrossServerRewardListPanel::bind() {
    child("pnl_reward");
    auto* rules = child<Label>("img_rule_back/scrollContent/lbl_content");
    rules->setMarkupEnabled(true);
    auto* scroll = child<ScrollView>("img_rule_back/scrollContent");
    // The label grows to its text first, and the scrolled area then grows to the label; the other
    // order would use the old height. A text of 520 in a view of 400 gives an inner height of 520,
    // while a label of 300 leaves it at 400.
    rules->setSize({rules->size().width, std::max(rules->size().height, rules->textSize().height)});
    scroll->setInnerSize({scroll->size().width, std::max(scroll->size().height, rules->size().height)});
    // Puts the label's top edge at the top of the inner area whatever its anchor: with 520 for
    // both heights, an anchor of 1 gives y 520 and an anchor of 0.5 gives 260.
    rules->setPositionY(scroll->innerSize().height - rules->size().height * (1 - rules->anchorPoint().y));
    scroll->jumpToTop();
    if (type_ == CrossServerRewardType::Server) {
        for (const char* step : {"pnl_reward/img_first_step/btn_first", "pnl_reward/img_second_step/btn_second",
                                 "pnl_reward/img_second_step/btn_third", "pnl_reward/img_second_step/btn_forth"}) {
            onTap(step, [] {});
        }
        onTap("btn_more_reward", [] {});
        return;
    }
    // The bands are read at the tap, not here, where the list is still empty.
    onTap("btn_more_reward", [this] { openDialog<CrossServerRewardDetailDialog>(bands_); });
}

// Appends rows without removing earlier ones, so a panel is meant to be filled once; selectButton
// makes a new panel for each choice. The server's reward gets no rows, only the state of its
// button.
void CrossServerRewardListPanel::prepareShow(const std::vector<MemRankRewardItem>& bands) {
    bands_ = bands;
    const int kind = static_cast<int>(type_);
    if (type_ == CrossServerRewardType::Server) {
        setUsable("btn_more_reward", bands_.size() > kServerBandsShown);
        return;
    }
    Widget* holder = find<Widget>("pnl_reward");
    float top = kRowsTop[kind];
    // Stops at the shorter of the two: two bands make two rows even where four would fit.
    for (int i = 0; i < kRowsShown[kind] && i < static_cast<int>(bands_.size()); ++i) {
        GameWidget* row = nullptr;
        if (type_ == CrossServerRewardType::Personal) {
            auto* item = engine::create<CrossServerRewardItem>();
            // The row must be filled before its height is read below, because
            // CrossServerRewardItem takes its size from the form that it loads here.
            if (item) item->prepareShow(bands_[static_cast<std::size_t>(i)], i);
            row = item;
        } else {
            auto* item = engine::create<CrossServerUnionRewardItem>();
            if (item) item->prepareShow(bands_[static_cast<std::size_t>(i)], i);
            row = item;
        }
        if (!row || !holder) continue;
        // The top moves down by the row's own height before the row is placed, so large and low
        // rows stack without gaps. From 428, a row 100 high stands at 328 and a next one 80 high
        // at 248.
        top -= row->size().height;
        row->setPosition({0, top});
        holder->addChild(row);
        rows_.push_back(row);
    }
}

// ---- The tab

void CrossServerRewardPanel::bind() {
    for (int type = 0; type < 3; ++type) {
        onTap(kButtons[type], [this, type] { selectButton(static_cast<CrossServerRewardType>(type)); });
    }
    child("pnl_concrete");
}

// The three lists come in one reply, so changing buttons later asks the server for nothing. The
// reply opens the players' reward, even if another button was tapped while it was on its way.
void CrossServerRewardPanel::prepareShow() {
    lists_[0].clear();
    request(VTProtocol::CrossBattle::GetRankRewardListRequest{},
            [this](const VTProtocol::CrossBattle::GetRankRewardListRespons& reply) {
                lists_[0] = reply.personRewardList;
                lists_[1] = reply.unionRewardList;
                lists_[2] = reply.serverRewardList;
                selectButton(CrossServerRewardType::Personal);
            },
            {.busy = false});
}

// Builds the panel anew at each call, also for the button already chosen. A type outside 0 to 2 is
// dropped before it can index the lists.
void CrossServerRewardPanel::selectButton(CrossServerRewardType type) {
    const int chosen = static_cast<int>(type);
    if (chosen < 0 || chosen > 2) return;
    for (int button = 0; button < 3; ++button) {
        if (auto* found = find<Button>(kButtons[button])) {
            found->loadTextureNormal(button == chosen
                                         ? "KarthaneUI/crossserver_ui/crossserver_ui_reward_btn_select.png"
                                         : "KarthaneUI/crossserver_ui/crossserver_ui_reward_btn_unselect.png");
        }
    }
    // The old panel leaves the tree and its pointer is replaced at once, so current_ does not go
    // on pointing at a removed widget.
    if (current_) current_->removeFromParent();
    current_ = engine::create<CrossServerRewardListPanel>(type);
    Widget* holder = find<Widget>("pnl_concrete");
    if (!current_ || !holder) return;
    holder->addChild(current_);
    current_->prepareShow(lists_[chosen]);
}

// ---- The whole list

void CrossServerRewardDetailItem::prepareShow(const MemRankRewardItem& band, int index) {
    // Odd rows show the backing and even ones hide it, which stripes the list. It is set both ways
    // because a row is used again for other bands.
    setShown("img_back", index % 2 == 1);
    setText("lbl_rank", band.minRank == band.maxRank
                            ? tr("event_ui_reward_rank_title_single", band.maxRank)
                            : tr("event_ui_reward_rank_title_range", band.minRank, band.maxRank));
    const Widget* anchor = find<Widget>("pnl_pos");
    if (!anchor) return;
    // What a cell of an earlier band showed beyond this band's goods goes.
    while (cells_.size() > band.goodsList.size()) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
    std::size_t slot = 0;
    // Hands out the cell of the next slot, an existing one first and a new one after that: with
    // one cell kept, a band of three goods reuses slot 0 and creates 1 and 2. The cast holds
    // because cells_ is filled only here, with this type.
    const auto cellAt = [&]() -> EventComoinentGiftRewardItemBig* {
        if (slot < cells_.size()) return static_cast<EventComoinentGiftRewardItemBig*>(cells_[slot++]);
        auto* cell =
            addCell<EventComoinentGiftRewardItemBig>(*this, *anchor, static_cast<int>(slot++), anchor->size().height);
        if (cell) cells_.push_back(cell);
        return cell;
    };
    for (const MemArmorInfo& armour : band.armorList) {
        if (auto* cell = cellAt()) cell->prepareShow(armour);
    }
    for (const MemStuff& stuff : band.armorStuffList) {
        if (auto* cell = cellAt()) cell->prepareShow(stuff);
    }
    for (const MemEventGoodInfoItem& goods : band.goodsList) {
        // Gold in the first slot stands for the whole band.
        if (slot == 0 && goods.gid == 0) {
            if (goods.count > 0) {
                if (auto* cell = cellAt()) cell->prepareShowMoney(goods.count, true);
            }
            return;
        }
        if (auto* cell = cellAt()) cell->prepareShow(goods);
    }
}

CrossServerRewardDetailDialog::CrossServerRewardDetailDialog()
    : BaseDialog(DialogType::CrossServerRewardDetailDialog,
                 "KarthaneUI/game_main_ui_event_detail_group_rank_reward_detail.json", DialogMotion::slide()) {}

void CrossServerRewardDetailDialog::bind() {
    closeOn("img_back/btn_close");
    // The list starts with no rows; prepareShow sets the count once the bands are there. The
    // callback checks the index, so a row asked for beyond the bands is left unfilled.
    child<DynamicAnimateVListView>("img_back/pnl_list_back/list")
        ->setRows<CrossServerRewardDetailItem>(0, [this](CrossServerRewardDetailItem& row, int index) {
            if (index >= 0 && index < static_cast<int>(bands_.size()))
                row.prepareShow(bands_[static_cast<std::size_t>(index)], index);
        });
}

void CrossServerRewardDetailDialog::prepareShow(const std::vector<MemRankRewardItem>& bands) {
    // The bands are stored before the count is set, since the rows read them from here as they are
    // filled.
    bands_ = bands;
    if (auto* list = find<DynamicAnimateVListView>("img_back/pnl_list_back/list")) list->setItemCount(bands_.size());
}
