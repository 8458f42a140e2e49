/*
 * Shows the list of suits, a suit's detail and a window of its effects by colour. A tap on a list
 * row opens the detail with that row's suit; the detail requests the suit's pieces, fills its rows
 * from the replies and hands the suit and its designs to the effects window. That window makes one
 * tier for each colour that has effects, lets the tiers measure themselves, and only then sizes
 * the scroll and stacks them. The detail's requests take their group from the stored suit, so
 * prepareShow must run before onShowDidEnd.
 */
#include "features/heroes/smith/Suits.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "data/EquipmentSuit.h"
#include "data/EquipmentSynthStuffDataManager.h"
#include "data/EquipmentUtil.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/heroes/smith/Equipment.h"
#include "features/heroes/smith/Materials.h"
#include "protocol/Armor.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace Armor = VTProtocol::Armor;

namespace {

constexpr int kPurple = 4;
constexpr int kOrange = 5;
constexpr float kEmptyInfo = 350;
constexpr float kMostScroll = 670;
constexpr float kTierWidth = 680;
constexpr float kTierBase = 320;
constexpr float kTextRoom = 110;
constexpr float kScreenMiddle = 640;

GeneralTitleBar* titleOf(GameWidget& dialog, const std::string& title, std::function<void()> back) {
    auto* bar = dialog.child<GeneralTitleBar>("pnl_title");
    bar->setText(title);
    bar->getButtonBack()->setTapListener(std::move(back));
    return bar;
}

}  // namespace

// ---- Rules

std::map<int, std::vector<MemSuitEffectInfo>> suits::byColor(const std::vector<MemSuitEffectInfo>& effects) {
    std::map<int, std::vector<MemSuitEffectInfo>> tiers;
    // A tier comes into being with its first effect, so none is empty. The map orders tiers by
    // colour number, and effects within one keep their given order.
    for (const MemSuitEffectInfo& effect : effects) tiers[effect.type].push_back(effect);
    return tiers;
}

std::string suits::effectLines(const std::vector<MemSuitEffectInfo>& effects) {
    std::string lines;
    // An effect with a trigCount of 2 gives a line starting "2/5:". The last line ends in a
    // newline too.
    for (const MemSuitEffectInfo& effect : effects)
        lines += fmt::format("{}/5:{}\n", effect.trigCount, EquipmentUtil::getSuitAttrDes(effect));
    return lines;
}

std::optional<int> suits::shownColor(const std::vector<MemSuitEffectInfo>& effects) {
    const auto tiers = byColor(effects);
    // Orange is tried before purple, so a suit with both shows orange; one with only lower colours
    // gives no value.
    if (tiers.contains(kOrange)) return kOrange;
    if (tiers.contains(kPurple)) return kPurple;
    return std::nullopt;
}

suits::InfoHeights suits::infoHeights(const std::vector<float>& tiers) {
    const float sum = std::accumulate(tiers.begin(), tiers.end(), 0.f);
    // Tiers of 320 and 360 give a content of 680 in a scroll of 670, so there is a little to
    // scroll. A single tier of 320 gives 320 for both, and no tiers give 350 for both.
    const float content = tiers.empty() ? kEmptyInfo : sum;
    return {content, std::min(content, kMostScroll)};
}

// ---- The list of suits

void EquipmentSuitListItem::bind() {
    // suit_ is read at the tap, not when the listener is set, so a row opens the suit its latest
    // prepareShow stored. The row and its button share the action.
    const auto open = [this] { openDialog<EquipmentSuitDetailDialog>(suit_); };
    setTapListener(open);
    onTap("btn_check", open);
}

void EquipmentSuitListItem::prepareShow(const MemEquipmentSuitItemInfo& suit) {
    suit_ = suit;
    setText("lbl_name", suit.name);
    setImage("img_icon", EquipmentUtil::getSuitImage(suit.group));
}

EquipmentSuitListDialog::EquipmentSuitListDialog()
    : BaseDialog(DialogType::EquipmentSuitListDialog, "KarthaneUI/blacksmith_equip_suit_list_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void EquipmentSuitListDialog::bind() {
    titleOf(*this, tr("equipment_suit_list_dialog_title"), [this] { hideDialog(); });
    list_ = child<ListView>("pnl_list_back/list");
}

void EquipmentSuitListDialog::onShowDidEnd() {
    request(Armor::GetSuitInfoListRequest{}, [this](const Armor::GetSuitInfoListRespons& reply) {
        suits_ = reply.suitInfoList;
        // Highest id first; suits with equal ids keep the reply's order.
        std::ranges::stable_sort(suits_, std::ranges::greater{}, &MemEquipmentSuitItemInfo::id);
        // Old rows go before the new ones are added, so a repeated reply does not double the list.
        list_->removeAllItems();
        for (const MemEquipmentSuitItemInfo& suit : suits_) {
            auto* row = engine::create<EquipmentSuitListItem>();
            if (!row) return;
            row->prepareShow(suit);
            list_->pushBackItem(row);
        }
        list_->refreshView();
    });
}

// ---- A suit's detail

EquipmentSuitDetailDialog::EquipmentSuitDetailDialog()
    : BaseDialog(DialogType::EquipmentSuitDetailDialog, "KarthaneUI/blacksmith_equip_synth_suit_detail_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void EquipmentSuitDetailDialog::bind() {
    // The title stays empty until prepareShow puts in the suit's name.
    titleOf(*this, "", [this] { hideDialog(); });
    list_ = child<ListView>("pnl_equip_list/list");
    onTap("btn_info", [] { openDialog<BlackSmithTipsDialog>(); });
    onTap("btn_add_stuff", [] { openDialog<BuyArmorStuffDialog>(std::vector<int>{}); });
    // The suit and the designs are fetched at the tap, so the window opens with whatever the
    // replies have brought by then.
    onTap("pnl_suit_info", [this] { openDialog<BlackSmithSuitInfoDialog>(suit_, rows_.designs()); });
    listen<LogicTriggerEvent::EquipmentCrafted>([this] { rows_.fill(*list_); });
}

void EquipmentSuitDetailDialog::prepareShow(const MemEquipmentSuitItemInfo& suit) {
    suit_ = suit;
    if (auto* bar = find<GeneralTitleBar>("pnl_title")) bar->setText(suit.name);
    setText("pnl_suit_info/lbl_des", suit.description);
    setImage("pnl_suit_info/img_icon", EquipmentUtil::getSuitImage(suit.group));
    const std::optional<int> colour = suits::shownColor(suit.suitEffectList);
    setShown("pnl_suit_info/lbl_buf_title", colour.has_value());
    if (!colour) return;
    setTextColor("pnl_suit_info/lbl_buf_title", EquipmentUtil::getColorByColorType(*colour));
    // at cannot miss here: shownColor found this colour in the same grouping of the same effects.
    const auto tier = suits::byColor(suit.suitEffectList).at(*colour);
    // These lines take the place of the description set above, which therefore stays only for a
    // suit without orange or purple effects.
    if (!tier.empty()) setText("pnl_suit_info/lbl_des", suits::effectLines(tier));
}

void EquipmentSuitDetailDialog::onShowDidEnd() {
    request(Armor::GetSuitArmorsByGroupRequest{.group = suit_.group},
            [this](const Armor::GetSuitArmorsByGroupRespons& reply) {
                std::vector<MemArmorInfo> pieces = reply.suitArmors;
                std::ranges::stable_sort(pieces, std::ranges::greater{}, &MemArmorInfo::part);
                rows_.setDesigns(pieces);
                // Sent from inside the first reply so that setDesigns has run before addVariants;
                // sent side by side, the two replies could come in either order.
                request(Armor::GetAllColorArmorListBySuitIdRequest{.group = suit_.group},
                        [this](const Armor::GetAllColorArmorListBySuitIdRespons& all) {
                            rows_.addVariants(all.armorList);
                            list_->removeAllItems();
                            rows_.fill(*list_);
                        });
            });
    // This request and the next do not wait for the pieces. Their replies touch nothing of this
    // dialog and only store into the shared EquipmentSynthStuffDataManager.
    request(Armor::GetArmorStuffListRequest{}, [](const Armor::GetArmorStuffListResponse& reply) {
        EquipmentSynthStuffDataManager::getInstance().setData(reply.stuffList);
    });
    request(Armor::GetArmorSynthProbabilityRequest{}, [](const Armor::GetArmorSynthProbabilityRespons& reply) {
        EquipmentSynthStuffDataManager::getInstance().setArmotSynthProp(reply.probList);
    });
}

// ---- A suit's colours

void BlackSmithSuitInfoBuf::bind() {
    // The laid-out places are taken once, before prepareShow moves anything. Later growth is
    // measured from them, so showing the tier again does not add one growth to another.
    const Widget* lines = child("lbl_buf");
    linesY_ = lines->position().y;
    linesHeight_ = lines->size().height;
    titleY_ = child("lbl_buf_title")->position().y;
    piecesY_ = child("pnl_equips")->position().y;
}

void BlackSmithSuitInfoBuf::prepareShow(int colour, const std::vector<MemSuitEffectInfo>& effects,
                                        const std::vector<MemArmorInfo>& pieces) {
    setTextColor("lbl_buf_title", EquipmentUtil::getColorByColorType(colour));
    auto* lines = find<Label>("lbl_buf");
    if (lines) {
        lines->setMarkupEnabled(true);
        lines->setText(suits::effectLines(effects));
    }
    Widget* row = childByPath("pnl_equips");
    if (!row) return;
    // Leaves a margin of 10 above and below the square pieces. In a row 120 high they are 100 wide
    // and stand at x 20, 130, 240 and so on.
    const float side = row->size().height - 20;
    // Icons from an earlier show are reused; only the difference in number is removed or created,
    // and all of them are filled again below.
    while (icons_.size() > pieces.size()) {
        icons_.back()->removeFromParent();
        icons_.pop_back();
    }
    while (icons_.size() < pieces.size()) {
        auto* icon = engine::create<BlackSmithMyEquipItem>();
        if (!icon) return;
        row->addChild(icon);
        icon->setTouchEnabled(false);
        icon->setItemSize(side);
        icons_.push_back(icon);
    }
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        MemUserArmorInfo shown = pieces[k];
        // The clamped type also picks the id, so picture and colour agree: a colour of 7 is shown
        // as 5. The changes are made to a copy, leaving the caller's pieces alone.
        shown.type = std::clamp(colour, 1, kOrange);
        shown.cfgId = equipment::inColor(shown.cfgId, shown.type);
        shown.hid = 0;
        icons_[k]->prepareShow(shown);
        icons_[k]->setAnchorPoint({0, 0});
        icons_[k]->setPosition({20 + static_cast<float>(k) * (side + 10), 10});
    }
    // Effects taller than their box grow it downwards, and the tier grows by as much, so that the title and the
    // pieces above move up with the effects' top.
    const float text = lines ? lines->textSize().height : 0;
    // A text 150 high gives 40 extra and a tier of 360; one of 90 gives none and the tier stays at
    // 320. The text has to be set before it is measured.
    const float extra = std::max(text - kTextRoom, 0.f);
    height_ = extra + kTierBase;
    setContentSize({kTierWidth, height_});
    if (Widget* back = childByPath("img_back")) back->setContentSize({kTierWidth, height_});
    if (lines) {
        lines->setContentSize({lines->size().width, linesHeight_ + extra});
        // A position is that of the anchor, so the box's lower edge stays put only if the anchor
        // rises by its share of the growth: with an anchor of 0.5 and 40 extra, by 20.
        lines->setPositionY(linesY_ + extra * lines->anchorPoint().y);
    }
    child("lbl_buf_title")->setPositionY(titleY_ + extra);
    row->setPositionY(piecesY_ + extra);
}

BlackSmithSuitInfoDialog::BlackSmithSuitInfoDialog()
    : BaseDialog(DialogType::BlackSmithSuitInfoDialog, "KarthaneUI/blacksmith_equip_suit_info_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void BlackSmithSuitInfoDialog::bind() {
    closeOn("pnl_info/btn_close");
}

void BlackSmithSuitInfoDialog::prepareShow(const MemEquipmentSuitItemInfo& suit,
                                           const std::vector<MemArmorInfo>& pieces) {
    setText("pnl_info/lbl_suit_name", suit.name);
    setTextColor("pnl_info/lbl_suit_name", EquipmentUtil::getColorByColorType(kOrange));
    setText("pnl_info/lbl_des", suit.description);
    setImage("pnl_info/img_icon", EquipmentUtil::getSuitImage(suit.group));
    auto* scroll = find<ScrollView>("pnl_scroll");
    Widget* content = childByPath("pnl_scroll/pnl_equip");
    // Without either widget there is nowhere to put the tiers, so only the header is filled.
    if (!scroll || !content) return;
    const auto tiers = suits::byColor(suit.suitEffectList);
    // Tiers are reused by position rather than by colour, which works because prepareShow below
    // sets the colour, effects and pieces of every one again.
    while (tiers_.size() > tiers.size()) {
        tiers_.back()->removeFromParent();
        tiers_.pop_back();
    }
    while (tiers_.size() < tiers.size()) {
        auto* tier = engine::create<BlackSmithSuitInfoBuf>();
        if (!tier) return;
        content->addChild(tier);
        tiers_.push_back(tier);
    }
    std::vector<float> heights;
    std::size_t index = 0;
    for (const auto& [colour, effects] : tiers) {
        tiers_[index]->prepareShow(colour, effects, pieces);
        // The height is valid only after the tier's own prepareShow, which works it out from the
        // text.
        heights.push_back(tiers_[index++]->getHeight());
    }
    const suits::InfoHeights sizes = suits::infoHeights(heights);
    content->setContentSize({kTierWidth, sizes.content});
    scroll->setContentSize({scroll->size().width, sizes.scroll});
    scroll->setInnerSize({scroll->size().width, sizes.content});
    content->setAnchorPoint({0, 0});
    content->setPosition({0, 0});
    float top = sizes.content;
    // Places run upwards from the bottom, so stacking starts at the content's top and the lowest
    // colour comes first. With heights of 320 and 360 in a content of 680, the tiers stand at 360
    // and 0.
    for (BlackSmithSuitInfoBuf* tier : tiers_) {
        top -= tier->getHeight();
        tier->setAnchorPoint({0, 0});
        tier->setPosition({0, top});
    }
    Widget* header = child("pnl_info");
    // The 30 is a margin of 15 below the scroll and 15 above the header, the whole being centred
    // on 640. A header of 200 over a scroll of 670 makes 900, so the bottom is at 190, the
    // scroll's lower edge at 205 and the header's at 875.
    const float height = header->size().height + sizes.scroll + 30;
    const float bottom = kScreenMiddle - height / 2;
    // Each stands on its lower edge, whatever its anchor.
    scroll->setPositionY(bottom + 15 + scroll->size().height * scroll->anchorPoint().y);
    header->setPositionY(bottom + 15 + sizes.scroll + header->size().height * header->anchorPoint().y);
}
