/*
 * Lists the goals as rows that fold and unfold, with a box of rewards to open once all are
 * reached. Replies go through take, which stores them and lets refresh rebuild shown_, the list
 * that the rows are drawn from. A tap on a row goes back to the dialog through refreshPanel, which
 * changes the flags in shown_ and redraws the rows. openBox shows the rewards at any time but asks
 * the server for them only when allReached_ is set, and that reply goes through take again.
 */
#include "features/events/targets/TargetDialog.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/events/targets/TargetRules.h"
#include "protocol/Target.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/rewards/GetGoodsDialog.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kRowWidth = 532;
/// How the parts of a row lie, folded and unfolded.
struct RowLook {
    float height;
    float backHeight;
    const char* back;
    const char* spread;
    // Shared by the spread sign, the mark and the text, which all move up by 32 when the row
    // unfolds.
    float y;
};
constexpr RowLook kFolded{TargetItem::kFoldedHeight, 80, "KarthaneUI/target_ui/target_ui_dark_back.png",
                          "KarthaneUI/target_ui/target_ui_spread_plus.png", 45};
constexpr RowLook kUnfolded{TargetItem::kUnfoldedHeight, 106, "KarthaneUI/target_ui/target_ui_bright_back.png",
                            "KarthaneUI/target_ui/target_ui_spread_odd.png", 77};
constexpr float kSpreadX = 35;
constexpr float kMarkX = 499;
constexpr float kTextX = 68;
constexpr auto kBox = "img_back/img_box_back/btn_box";

}  // namespace

// ---- A goal

TargetItem::TargetItem() : GameWidget("KarthaneUI/game_main_ui_target_item.json") {}

void TargetItem::bind() {
    child("img_spread");
    child("img_mark");
    child("img_back");
    child<Label>("lbl_target")->setMarkupEnabled(true);
    child<Label>("loading_back/loading_lbl_target");
    child<LoadingBar>("loading_back/loading_target");
    setTouchEnabled(true);
    setTapListener([this] {
        // The owner is looked up at the tap because prepareShow sets it only after bind. The row
        // sends its present state, and refreshPanel turns it round.
        if (TargetDialog* dialog = owner_.get()) dialog->refreshPanel(order_, unfolded_);
    });
}

void TargetItem::prepareShow(const MemTargetGoal& goal, bool unfolded, TargetDialog& owner) {
    owner_ = &owner;
    goal_ = goal;
    unfolded_ = unfolded;
    setText("lbl_target", goal.description);
    const targets::Progress progress = targets::progressOf(goal);
    setImage("img_mark", progress.reached ? "KarthaneUI/common_ui/common_icon_valid.png"
                                          : "KarthaneUI/target_ui/target_ui_unfinish_mark.png");
    fold(unfolded);
    // fold has hidden the progress bar of a folded row, so its text and percent can wait until the
    // row is drawn unfolded.
    if (!unfolded) return;
    setText("loading_back/loading_lbl_target",
            StringUtil::formatIntWithComma(progress.value) + "/" + StringUtil::formatIntWithComma(progress.target));
    if (auto* bar = find<LoadingBar>("loading_back/loading_target")) bar->setPercent(progress.percent);
}

void TargetItem::fold(bool unfolded) {
    const RowLook& look = unfolded ? kUnfolded : kFolded;
    setContentSize({kRowWidth, look.height});
    if (auto* back = find<Widget>("img_back")) back->setContentSize({kRowWidth, look.backHeight});
    setImage("img_back", look.back);
    setImage("img_spread", look.spread);
    for (const auto& [path, x] : {std::pair{"img_spread", kSpreadX}, {"img_mark", kMarkX}, {"lbl_target", kTextX}}) {
        if (auto* part = find<Widget>(path)) part->setPosition({x, look.y});
    }
    setShown("loading_back", unfolded);
}

// ---- The dialog

TargetDialog::TargetDialog() : SlideDialog(DialogType::TargetDialog, "KarthaneUI/game_main_ui_target_dialog.json") {}

void TargetDialog::bind() {
    setSlideDirection(DialogSlideDirection::Left, kSlideSeconds);
    closeOn("img_back/btn_close");
    child<Label>("img_back/img_box_back/lbl_reward");
    // The box stays dim until a reply shows that all goals are reached.
    child(kBox)->setBright(false);
    onTap(kBox, [this] { openBox(); });
    list_ = child<DynamicAnimateVListView>("pnl_target/list_target");
    list_->getEmptyPanel()->setStyle(EmptyListViewPanelStyle::Dark);
}

void TargetDialog::prepareShow() {
    // Keeps the panel for an empty list away until take has an answer, so the player is not told
    // there are no goals while they are still loading.
    list_->setEmptyPanelEnabled(false);
    request(VTProtocol::Target::GetTargetListRequest{},
            [this](const VTProtocol::Target::GetTargetListResponse& reply) { take(reply); });
}

// A template because the list reply and the reward reply are different types with the same fields,
// and both bring the dialog up to date in the same way.
template <class Reply>
void TargetDialog::take(const Reply& reply) {
    received_ = reply.targetList;
    goods_ = reply.rewardList.goods;
    resources_ = reply.rewardList.resources;
    if (reply.getReward != 0) {
        // Every box has been opened: the rows stay as they were, and the box is spent.
        setUsable(kBox, false);
        // The rows draw from shown_, which is not touched here, so they can still be folded and
        // unfolded.
        received_.clear();
    } else {
        refresh();
    }
    list_->getEmptyPanel()->setContentOnly(tr("target_ui_no_target"));
    list_->setEmptyPanelEnabled(true);
}

void TargetDialog::refresh() {
    shown_.clear();
    for (const MemTargetGoal& goal : received_) shown_.push_back({goal, false});
    allReached_ = targets::allReached(received_);
    setUsable(kBox, true);
    // Brightness alone tells whether the goals are reached. The box remains usable either way, so
    // that its contents can be looked at early.
    child(kBox)->setBright(allReached_);
    setText("img_back/img_box_back/lbl_reward", tr(allReached_ ? "target_ui_lbl_have_gift" : "target_ui_lbl_no_gift"));
    list_->removeAllItems();
    list_->setRows<TargetItem>(shown_.size(), [this](TargetItem& row, int index) {
        // Read by index whenever a row is filled, so a flag changed in shown_ appears at the row's
        // next refresh. The height goes to the list first, since it depends on the same flag.
        const Shown& shown = shown_.at(static_cast<std::size_t>(index));
        list_->notifyItemHeightChange(index, shown.unfolded ? TargetItem::kUnfoldedHeight : TargetItem::kFoldedHeight);
        row.prepareShow(shown.goal, shown.unfolded, *this);
        // The tap listener hands this index back to refreshPanel, which looks for the same
        // position in shown_.
        row.setOrder(index);
    });
}

void TargetDialog::refreshPanel(int index, bool unfolded) {
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        // At most one row is open. With row 1 open, a tap on row 2 folds 1 and opens 2; a second
        // tap on row 2 folds them all.
        shown_[i].unfolded = static_cast<int>(i) == index ? !unfolded : false;
    }
    // Refreshing only the tapped row would leave the one that was open before drawn unfolded.
    for (std::size_t i = 0; i < shown_.size(); ++i) list_->forceRefreshItem(static_cast<int>(i));
}

void TargetDialog::openBox() {
    auto* box = openDialog<GetGoodsDialog>(Rewards{.goods = goods_, .resources = resources_});
    // With goals still open the dialog is only a preview: its confirm button is switched off and
    // nothing is requested.
    if (!allReached_) {
        if (!box) return;
        box->setTitle(tr("target_ui_get_after_finish"));
        box->setUsable("panel/btn_confirm", false);
        return;
    }
    // Off while the request runs; take switches it on again after a reply, and the failure handler
    // does so after a refusal.
    list_->setEmptyPanelEnabled(false);
    // The toast waits for the server, which may refuse; it names what the box held when it was opened.
    request(VTProtocol::Target::GetTargetRewardRequest{},
            [this, goods = goods_, resources = resources_](const VTProtocol::Target::GetTargetRewardResponse& reply) {
                showToast(ToastType::Treasure, targets::rewardToast(resources, goods));
                take(reply);
            },
            {.onFailure = [this] { list_->setEmptyPanelEnabled(true); }});
}
