/*
 * Lets the player pick one free horse from a grid, and evolve a horse by feeding it one picked
 * that way. The grid dialog requests the free horses, filters and lays them out when the reply
 * comes, and hands the chosen one to a callback. The evolving dialog opens that grid with a colour
 * filter, takes the pick back in onHorseSelected, and only there makes its evolve button usable. A
 * confirmed evolution is sent as a request, and its reply closes the dialog and announces the old
 * horse, the fed one and the result as an event.
 */
#include "features/heroes/stable/HorseChoice.h"

#include <algorithm>

#include "app/events/Heroes.h"
#include "data/EquipmentUtil.h"
#include "engine/widgets/ScrollView.h"
#include "features/heroes/stable/HorseRules.h"
#include "features/heroes/stable/StableHorseItem.h"
#include "protocol/Armor.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace Armor = VTProtocol::Armor;

namespace {

constexpr auto kDarkBack = "KarthaneUI/common_ui/common_ui_back_black.jpg";
constexpr float kBackHeight = 600;
constexpr float kLeastGridHeight = 480;
constexpr auto kMark = "img_normal_back/pnl_horse_list/img_select";
constexpr auto kSelect = "btn_select";
constexpr auto kEvolve = "pnl_content/btn_evolve";

// The order of -1 puts the backdrop behind the dialog's other children; when it can't be made, the
// dialog goes without it.
void addDarkBack(Widget& dialog) {
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kDarkBack, kBackHeight)) dialog.addChild(back, -1);
}

constexpr auto kNameNow = "pnl_content/img_name_back/lbl_name";
constexpr auto kNameAfter = "pnl_content/img_name_back_2/lbl_name";

}  // namespace

// ---- The choice of a horse

StableSelectHorseDialog::StableSelectHorseDialog()
    : BaseDialog(DialogType::StableSelectHorseDialog, "KarthaneUI/stable_select_horse_dialog.json",
                 DialogMotion::slide()) {}

void StableSelectHorseDialog::bind() {
    addDarkBack(*this);
    grid_ = child<ScrollView>("img_normal_back/pnl_horse_list");
    child(kMark);
    closeOn("btn_close");
    closeOn("pnl_close");
    onTap(kSelect, [this] { choose(); });
    setShown(kMark, false);
}

// Clears the pick before the request goes out, so the select button stays unusable until a horse
// from the reply is tapped. The evolve filter is left alone, since prepareShowEvolveStuff sets it
// just before calling this.
void StableSelectHorseDialog::prepareShow(std::set<int> leftOut, bool reverse) {
    leftOut_ = std::move(leftOut);
    reverse_ = reverse;
    selected_ = nullptr;
    setUsable(kSelect, false);
    request(Armor::GetUserFreeHorseListRequest{},
            [this](const Armor::GetUserFreeHorseListRespons& reply) { show(reply.armorList); });
}

// Both filter values are stored before prepareShow sends the request, because show() reads them
// when the reply arrives. The left-out set stays empty: the filter drops the horse itself, so it
// doesn't count towards the grid's cells.
void StableSelectHorseDialog::prepareShowEvolveStuff(int aid, int colour) {
    filterAid_ = aid;
    filterColour_ = colour;
    prepareShow({}, true);
}

// Rebuilds the whole grid from a reply. Old cells leave the scroll view before the list of them is
// emptied, and the selection is dropped too because it points at one of them.
void StableSelectHorseDialog::show(const std::vector<MemUserArmorInfo>& horses) {
    horses_ = horses;
    // Both values start at -1, so a plain choice skips this. With colour 3 and aid 12, a horse of
    // type 3 and aid 15 stays, while aid 12 itself and any horse of type 4 go.
    if (filterAid_ > 0 && filterColour_ > 0) {
        std::erase_if(horses_, [this](const MemUserArmorInfo& horse) {
            return horse.type != filterColour_ || horse.aid == filterAid_;
        });
    }
    for (StableHorseItem* cell : cells_) cell->removeFromParent();
    cells_.clear();
    selected_ = nullptr;
    setShown(kMark, false);
    setUsable(kSelect, false);
    // Counted after the colour filter but before the left-out horses are skipped, so those still
    // add to the size of the grid.
    const int cellCount = horseRules::choiceCells(static_cast<int>(horses_.size()));
    const float height = horseRules::gridHeight(cellCount, kLeastGridHeight);
    grid_->setInnerSize({horseRules::kGridWidth, height});
    // Pointers into horses_ hold because it doesn't change again in this method.
    std::vector<const MemUserArmorInfo*> order;
    for (const MemUserArmorInfo& horse : horses_) order.push_back(&horse);
    if (reverse_) std::ranges::reverse(order);
    const auto place = [&](StableHorseItem* cell) {
        // The number of cells so far is the index of the one being placed, so the position is
        // worked out before push_back: the first cell gets 0, the next 1.
        cell->setPosition(horseRules::cellPosition(static_cast<int>(cells_.size()), height));
        grid_->addChild(cell);
        cells_.push_back(cell);
    };
    for (const MemUserArmorInfo* horse : order) {
        if (leftOut_.contains(horse->aid)) continue;
        auto* cell = engine::create<StableHorseItem>();
        if (!cell) return;
        cell->prepareShow(*horse, false);
        cell->setClickCallback([this](StableHorseItem& item, const MemUserArmorInfo&) { clickOnHorse(item); });
        place(cell);
    }
    // Blank cells fill what is left. If choiceCells gave 12 for 10 horses and 2 were left out, 8
    // horses are followed by 4 blanks. Blanks get no click callback here, so a tap on one doesn't
    // reach clickOnHorse.
    while (static_cast<int>(cells_.size()) < cellCount) {
        auto* cell = engine::create<StableHorseItem>();
        if (!cell) return;
        cell->setCommonBackGround();
        place(cell);
    }
    grid_->jumpToTop();
}

void StableSelectHorseDialog::clickOnHorse(StableHorseItem& item) {
    setUsable(kSelect, true);
    setShown(kMark, true);
    if (auto* mark = find<Widget>(kMark)) {
        const Size cell = item.size();
        // The mark goes to the middle of the tapped cell: a cell at x 100 and 80 wide puts it at
        // 140.
        mark->setPosition({item.position().x + cell.width / 2, item.position().y + cell.height / 2});
    }
    selected_ = &item;
}

// Horse and callback are copied before hideDialog, so the final call reads nothing from the closed
// dialog. Without a pick the dialog stays open.
void StableSelectHorseDialog::choose() {
    if (!selected_) return;
    const MemUserArmorInfo horse = selected_->getHorseInfo();
    const Chosen chosen = onChosen_;
    hideDialog();
    if (chosen) chosen(horse);
}

// ---- What feeding a horse means

StableSelectHorseInfoDialog::StableSelectHorseInfoDialog()
    : BaseDialog(DialogType::StableSelectHorseInfoDialog, "KarthaneUI/stable_select_horse_info_dialog.json",
                 DialogMotion::popUp()) {}

void StableSelectHorseInfoDialog::bind() {
    closeOn("img_back/btn_close");
}

// ---- Evolving

StableEvolveHorseDialog::StableEvolveHorseDialog()
    : BaseDialog(DialogType::StableEvolveHorseDialog, "KarthaneUI/stable_dialog_horse_evolve_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void StableEvolveHorseDialog::bind() {
    addDarkBack(*this);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("stable_dialog_horse_detail_btn_evolve"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    child(kNameNow);
    child(kNameAfter);
    // Opens the explanation, not the choice, despite the button's name; the choice opens from a
    // tap on the material item.
    onTap("pnl_content/btn_select", [] { openDialog<StableSelectHorseInfoDialog>(); });
    onTap(kEvolve, [this] { confirm(); });
    setUsable(kEvolve, false);
    originItem_ = require<StableHorseItem>();
    child("pnl_content/pnl_item_origin")->addChild(originItem_);
    materialItem_ = require<StableHorseItem>();
    child("pnl_content/pnl_item_stuff")->addChild(materialItem_);
}

void StableEvolveHorseDialog::prepareShow(const MemUserArmorInfo& horse) {
    origin_ = horse;
    originItem_->prepareShow(horse, false);
    materialItem_->setStatePreForAdd();
    // The empty place wears the horse's own colour, since only horses of that colour will be
    // offered for it.
    materialItem_->setBorderColor(horse.type);
    materialItem_->setClickCallback([this](StableHorseItem&, const MemUserArmorInfo&) { showSelectHorseDialog(); });
    refreshLabel();
}

// Below colour 2 the present name has no quality and the next one ends in a question mark; above
// that, both carry the same quality. So colour 1 gives its bare name, then colour 2's name with
// the question mark. At the top colour the early return avoids naming a colour beyond it.
void StableEvolveHorseDialog::refreshLabel() {
    const int colour = origin_.type;
    const bool plain = colour < 2;
    const std::string quality = EquipmentUtil::getHorseQualityString(origin_.quality);
    // "Grey Charger (Blue) (AA)", each in its colour.
    setText(kNameNow, EquipmentUtil::getArmorNameByColorType(origin_.name, colour) + (plain ? "" : quality));
    setTextColor(kNameNow, EquipmentUtil::getColorByColorType(colour));
    if (colour >= horseRules::kTopColour) return setText(kNameAfter, "---");
    setText(kNameAfter, EquipmentUtil::getArmorNameByColorType(origin_.name, colour + 1) + (plain ? " (?)" : quality));
    setTextColor(kNameAfter, EquipmentUtil::getColorByColorType(colour + 1));
}

void StableEvolveHorseDialog::showSelectHorseDialog() {
    auto* choice = engine::create<StableSelectHorseDialog>();
    if (!choice) return;
    choice->prepareShowEvolveStuff(origin_.aid, origin_.type);
    choice->setHorseSelectedCallback([this](const MemUserArmorInfo& horse) { onHorseSelected(horse); });
    ViewController::getInstance().showDialog(choice);
}

void StableEvolveHorseDialog::onHorseSelected(const MemUserArmorInfo& horse) {
    material_ = horse;
    materialItem_->prepareShow(material_, false);
    // A tap still opens the choice, so the horse to feed can be swapped before confirming.
    materialItem_->setClickCallback([this](StableHorseItem&, const MemUserArmorInfo&) { showSelectHorseDialog(); });
    setUsable(kEvolve, true);
}

// An aid below 1 counts as no horse picked. The request leaves only from the warning's confirm
// handler.
void StableEvolveHorseDialog::confirm() {
    if (material_.aid < 1) return;
    showWarning(*this, {.title = tr("stable_dialog_evolve_confirm_title"),
                        .content = tr("stable_dialog_evolve_confirm_content"),
                        .onConfirm = [this] {
                            request(Armor::EvolveHorseRequest{.aid = origin_.aid, .feedAid = material_.aid},
                                    [this](const Armor::EvolveHorseRespons& reply) {
                                        // Copied before the dialog closes, so the event doesn't
                                        // rely on its members afterwards.
                                        const MemUserArmorInfo origin = origin_;
                                        const MemUserArmorInfo material = material_;
                                        originItem_->setVisible(false);
                                        materialItem_->setVisible(false);
                                        hideDialog();
                                        trigger<LogicTriggerEvent::HorseEvolved>(origin, material, reply.targetArmor);
                                    });
                        }});
}
