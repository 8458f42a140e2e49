/*
 * Turns the bands of a ranking into rows of reward cells and sizes the block around them. The
 * block keeps a copy of the bands, makes up to six inline rows, has stackDown measure them, and
 * derives its own height and the places of its labels from the result. A tap on "more" hands the
 * kept copy to the dialog. Except where gold stands alone, a band becomes strip entries through
 * partsOf and order, and the entries fill cells lined up from an anchor of the layout. Inline rows
 * are built anew at each fill, while dialog rows reuse their cells.
 */
#include "features/events/components/EventComponentRankReward.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/components/RewardStrip.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/rewards/EventRewardCells.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

// Rows from this index on ask for no rank icon, so raising it calls for icon pictures numbered 7
// and up.
constexpr std::size_t kInlineBands = 6;
// Also the size of kGold, which showGoldAlone indexes with the row's index.
constexpr int kPodiumBands = 3;
// These three belong together: 239 - 152 = 87, so the block grows by just as much as the list and
// its caption are raised to make way for the "more" button.
constexpr float kWithMoreOffset = 87;
constexpr float kWithMoreRoom = 239;
constexpr float kRoom = 152;
constexpr float kDescriptionBelowTop = 80;
constexpr float kCaptionAbove = 26;
constexpr float kListAbove = 48;
constexpr int kPodiumCellSize = 78;
constexpr std::size_t kPodiumCells = 5;
/// A compact row with more rewards than this packs them closer.
constexpr std::size_t kRoomyRewards = 4;
constexpr float kPackedStep = 80;
constexpr float kGoldHeight = 85;
constexpr float kGoldAmountX = 80;
/// The amount beside a heap of gold, in the shop's lettering.
constexpr const char* kGoldAmountFont = "KarthaneUI/font_ui/shop.fnt";
constexpr float kGoldAmountScale = 0.6f;

struct GoldLook {
    const char* picture;
    float y;
};
constexpr GoldLook kGold[kPodiumBands] = {{"KarthaneUI/shop_ui/main_shop_ui_gold_3.png", -9},
                                          {"KarthaneUI/shop_ui/main_shop_ui_gold_1.png", -9},
                                          {"KarthaneUI/shop_ui/main_shop_ui_gold_0.png", -12}};

// Places 4 to 10 read "4-10", while a band that starts and ends at 5 reads "5".
std::string placeText(const MemRankRewardItem& band) {
    return band.minRank == band.maxRank ? std::to_string(band.minRank)
                                        : std::to_string(band.minRank) + "-" + std::to_string(band.maxRank);
}

bool isGoldAlone(const MemRankRewardItem& band) {
    return band.money > 0 && band.goodsList.empty();
}

/// Cells side by side from the anchor, each `step` further right.
template <class Cell>
void lineUp(Widget& anchor, const std::vector<Cell*>& cells, float step) {
    // The first cell sits on the anchor itself: with the anchor at x 100 and a step of 80, three
    // cells stand at 100, 180 and 260.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->setPosition({anchor.position().x + static_cast<float>(i) * step, anchor.position().y});
}

// Takes the place of the cells in a podium row. The index must be 0 to 2, which the caller's
// podium check ensures. Both widgets join the anchor's parent, because their positions are worked
// out from the anchor's own.
void showGoldAlone(Widget& anchor, const MemRankRewardItem& band, int index) {
    const GoldLook& look = kGold[index];
    auto* gold = create<ImageView>(look.picture);
    auto* amount = create<LabelBMFont>();
    // Neither is added until both exist, so a failure never leaves half of the pair on show.
    if (!gold || !amount) return;
    amount->setFontFile(kGoldAmountFont);
    amount->setText(StringUtil::formatIntWithComma(band.money));
    amount->setScale(kGoldAmountScale);
    // Brings pictures of any size to a height of 85: one 170 high is scaled by 0.5. A height of 0
    // would divide by zero, so that picture keeps its scale.
    if (gold->contentSize().height > 0) gold->setScale(kGoldHeight / gold->contentSize().height);
    // Both stand on the middle line of the first cell's place.
    const Vec2 middle{anchor.position().x + anchor.contentSize().width / 2,
                      anchor.position().y + anchor.contentSize().height / 2};
    gold->setPosition({middle.x, middle.y + look.y});
    amount->setAnchorPoint({0, 0.5f});
    amount->setPosition({middle.x + kGoldAmountX, middle.y});
    anchor.parent()->addChild(gold);
    anchor.parent()->addChild(amount);
}

}  // namespace

EventComponentRankReward::EventComponentRankReward()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_group_rank_reward.json") {}

void EventComponentRankReward::bind() {
    eventblocks::addBack(*this);
    for (const char* part : {"pnl_reward_list", "lbl_des", "lbl_reward_des", "img_title_back"}) child(part);
    // The tap reads bands_ when it happens, so the dialog gets the list of the latest prepareShow,
    // inline bands included.
    onTap("btn_more", [this] { openDialog<EventComponentRankRewardDetailDialog>(bands_); });
}

void EventComponentRankReward::prepareShow(const std::vector<MemRankRewardItem>& bands, std::string_view description) {
    bands_ = bands;
    setText("lbl_des", description);
    auto* holder = find<Widget>("pnl_reward_list");
    if (!holder) return;
    holder->removeAllChildren();
    std::vector<Widget*> rows;
    for (std::size_t i = 0; i < std::min(bands.size(), kInlineBands); ++i) {
        auto* row = create<EventComponentRankRewardItem>();
        if (!row) continue;
        row->prepareShow(bands[i], static_cast<int>(i));
        rows.push_back(row);
    }
    // The positions below follow from this height. With rows 600 high and more than six bands, the
    // block is 239 + 600 = 839 high, the description stands at 759, the caption at 87 + 26 = 113
    // and the list at 87 + 48 = 135. With six bands or fewer the block is 752 high, and caption
    // and list drop to 26 and 48.
    const float height = eventblocks::stackDown(*holder, rows);
    const bool hasMore = bands.size() > kInlineBands;
    setShown("btn_more", hasMore);
    const float offset = hasMore ? kWithMoreOffset : 0;
    const float total = (hasMore ? kWithMoreRoom : kRoom) + height;
    setContentSize({contentSize().width, total});
    if (auto* band = find<Widget>("img_title_back")) band->setPositionY(total);
    if (auto* label = find<Widget>("lbl_des")) label->setPositionY(total - kDescriptionBelowTop);
    if (auto* label = find<Widget>("lbl_reward_des")) label->setPositionY(offset + kCaptionAbove);
    holder->setPositionY(offset + kListAbove);
    eventblocks::resizeBack(*this, contentSize());
}

// The index is the band's position in the list, not its place in the ranking, and it alone chooses
// the layout and the pictures. Emptying the row first lets it be filled again without doubling its
// content.
void EventComponentRankRewardItem::prepareShow(const MemRankRewardItem& band, int index) {
    removeAllChildren();
    const bool podium = index < kPodiumBands;
    auto* look = create<GameWidget>(podium ? "KarthaneUI/game_main_ui_event_detail_rank_reward_item.json"
                                           : "KarthaneUI/game_main_ui_event_detail_rank_reward_item_low.json");
    if (!look) return;
    addChild(look);
    setContentSize(look->contentSize());
    auto* anchor = look->find<Widget>("img_back/pnl_pos");
    if (!anchor) return;
    const rewardStrip::Parts parts = rewardStrip::partsOf(band);
    if (podium) {
        look->setImage("img_back/img_rank",
                       fmt::format("KarthaneUI/event_ui/event_ui_newking_rank{}_icon.png", index + 1));
        if (isGoldAlone(band)) {
            showGoldAlone(*anchor, band, index);
        } else {
            std::vector<EventComoinentGiftRewardItemBig*> cells;
            // Shorter lists are padded with empty entries, so two entries still give five cells. A
            // list of more than five is kept whole.
            std::vector<rewardStrip::Entry> entries = rewardStrip::order(parts, rewardStrip::MoneyAt::First, true);
            while (entries.size() < kPodiumCells) entries.push_back({MemEventGoodInfoItem{}});
            for (const rewardStrip::Entry& entry : entries) {
                auto* cell = create<EventComoinentGiftRewardItemBig>();
                if (!cell) continue;
                rewardStrip::fill(*cell, entry);
                cell->setSize(kPodiumCellSize);
                anchor->parent()->addChild(cell);
                cells.push_back(cell);
            }
            lineUp(*anchor, cells, anchor->contentSize().width);
        }
    } else {
        look->setText("img_back/lbl_rank", placeText(band));
        std::vector<EventComoinentGiftRewardItemSmall*> cells;
        const std::vector<rewardStrip::Entry> entries =
            isGoldAlone(band) ? std::vector<rewardStrip::Entry>{{rewardStrip::Money{band.money}}}
                              : rewardStrip::order(parts, rewardStrip::MoneyAt::First, true);
        // Counts rewards, with gold as one whatever its amount. Gold, two pieces of armour and two
        // goods make 5, which is over the limit of 4, so the cells step by 80 instead of the
        // anchor's width.
        std::size_t rewards =
            (band.money > 0 ? 1 : 0) + band.armorList.size() + band.armorStuffList.size() + band.goodsList.size();
        for (const rewardStrip::Entry& entry : entries) {
            auto* cell = create<EventComoinentGiftRewardItemSmall>();
            if (!cell) continue;
            rewardStrip::fill(*cell, entry);
            anchor->parent()->addChild(cell);
            cells.push_back(cell);
        }
        lineUp(*anchor, cells, rewards > kRoomyRewards ? kPackedStep : anchor->contentSize().width);
    }
    if (index < static_cast<int>(kInlineBands))
        look->setImage("img_back/img_rank_icon",
                       fmt::format("KarthaneUI/event_ui/event_ui_rank_reward_icon_{}.png", index + 1));
}

EventComponentRankRewardDetailDialog::EventComponentRankRewardDetailDialog()
    : EventFullListDialog(DialogType::EventComponentRankRewardDetailDialog,
                          "KarthaneUI/game_main_ui_event_detail_group_rank_reward_detail.json") {}

EventComponentRankRewardDetailItem::EventComponentRankRewardDetailItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_group_rank_reward_detail_item.json") {}

void EventComponentRankRewardDetailItem::prepareShow(const MemRankRewardItem& band, int index) {
    setShown("img_back", index % 2 != 0);
    setText("lbl_rank", band.minRank == band.maxRank
                            ? tr("event_ui_reward_rank_title_single", band.maxRank)
                            : tr("event_ui_reward_rank_title_range", band.minRank, band.maxRank));
    auto* anchor = find<Widget>("pnl_pos");
    if (!anchor) return;
    const std::vector<rewardStrip::Entry> entries =
        rewardStrip::order(rewardStrip::partsOf(band), rewardStrip::MoneyAt::Last, true);
    // Cells are dropped or added at the end until there is one for each entry. Going from five to
    // three, the last two leave the row before their pointers are forgotten; the kept ones are
    // filled again below, as they still show the earlier band.
    while (cells_.size() > entries.size()) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
    while (cells_.size() < entries.size()) {
        auto* cell = create<EventComoinentGiftRewardItemBig>();
        if (!cell) return;
        addChild(cell);
        cells_.push_back(cell);
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
        rewardStrip::fill(*cells_[k], entries[k], true);
        cells_[k]->setSize(static_cast<int>(anchor->contentSize().height));
    }
    lineUp(*anchor, cells_, anchor->contentSize().width);
}
