/*
 * Shows the alliance's open calls for help with the player's scores, and answers the others' calls
 * with one button. Once the window has come in, load asks for the list; helpAll sends the ids of
 * the others' calls. Both replies set the scores first and then go through fill, which splits the
 * calls into own and others and refreshes the window. The refresh matches the row widgets to the
 * calls before the layout is computed, because the heights come from the rows. The stacked panels
 * then decide how far the window scrolls.
 */
#include "features/alliance/UnionHelpDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/alliance/AllianceRows.h"
#include "features/alliance/AllianceRules.h"
#include "protocol/Union.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/faces/UserFace.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"

using namespace alliance;
using namespace engine;
using namespace VTProtocol::Union;

namespace {

constexpr float kLeastPanelHeight = 80;
constexpr float kScoreGap = 5;
/// With no daily cap there is nothing to fill.
constexpr float kEmptyBar = 0;
// This path ends in a slash and the two title paths below do not, so the formats that join them
// differ.
constexpr auto kScore = "scr_back/img_score_back/";
constexpr auto kOwnTitle = "scr_back/img_my_help_title_back";
constexpr auto kOthersTitle = "scr_back/img_help_title_back";

}  // namespace

// ---- The rows

void UnionHelpMyItem::prepareShow(const MemUnionHelpListItem& call) {
    setText("img_back/lbl_title", helpTitle(call));
    // At least 1, so a call with no maximum reads 0/1 and the bar never divides by zero.
    const int most = std::max(call.maxHelpCount, 1);
    setText("img_back/lbl_progress", fmt::format("{}/{}", call.helpCount, most));
    if (auto* bar = find<LoadingBar>("img_back/bar_score")) bar->setPercent(barPercent(call.helpCount, most, 0));
}

void UnionHelpItem::prepareShow(const MemUnionHelpListItem& call) {
    if (auto* face = find<UserFace>("pnl_face")) face->refresh(call.face);
    // The shared part is filled by the base class, whose paths under img_back must exist in this
    // layout as well.
    UnionHelpMyItem::prepareShow(call);
    setText("lbl_name", call.userName);
    setImage("img_position_icon", UnionUtil::getUnionPositionIcon(call.unionPos));
}

// ---- The window

UnionHelpDialog::UnionHelpDialog()
    : BaseDialog(DialogType::UnionHelpDialog, "KarthaneUI/game_main_ui_union_help_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void UnionHelpDialog::bind() {
    dressPage(*this, Ground::Light, tr("union_ui_help_title"));
    scroll_ = child<ScrollView>("scr_back");
    child<Label>(fmt::format("{}img_union_score_title/lbl_union_score_title", kScore));
    child<Label>(fmt::format("{}img_union_score_title/lbl_union_score", kScore));
    child<LoadingBar>(fmt::format("{}img_today_progress_back/bar_today_progress", kScore))->setPercent(0);
    // Both titles stay hidden until the first reply, when refreshLayout shows them.
    for (const char* path : {kOwnTitle, kOthersTitle}) setShown(path, false);
    child(fmt::format("{}/pnl_my_help", kOwnTitle));
    child(fmt::format("{}/pnl_help", kOthersTitle));
    setShown(fmt::format("{}/lbl_no_my_help", kOwnTitle), false);
    setShown(fmt::format("{}/lbl_no_union_help", kOthersTitle), false);
    onTap("btn_help_all", [this] {
        // With nobody to help the button closes the window, as its title says after a refresh.
        // That also holds before the first reply, while others_ is still empty.
        if (others_.empty()) return hideDialog();
        helpAll();
    });
}

void UnionHelpDialog::onShowDidEnd() {
    load();
    BaseDialog::onShowDidEnd();
}

void UnionHelpDialog::load() {
    request(GetUnionHelpListRequest{}, [this](const GetUnionHelpListRespons& reply) {
        maxScore_ = reply.maxScore;
        total_ = reply.myTotalScore;
        today_ = reply.myTodayScore;
        fill(reply.helpList);
    });
}

void UnionHelpDialog::helpAll() {
    std::vector<int> ids;
    for (const auto& call : others_) ids.push_back(call.id);
    request(DoUnionAllHelpRequest{.helpIds = ids}, [this](const DoUnionAllHelpRespons& reply) {
        // The reply gives the points added, not new scores, so both are carried forward here. The
        // daily cap applies to today's score and is the one kept from load; the total takes the
        // whole amount, so 500 and 30 make 530.
        today_ = todayScoreAfter(today_, reply.addScore, maxScore_);
        total_ = saturatedSum(total_, reply.addScore);
        fill(reply.helpList);
    });
}

void UnionHelpDialog::fill(const std::vector<MemUnionHelpListItem>& calls) {
    // The reply's list replaces what was held. The scores must be set before this call, since it
    // ends by drawing them.
    others_.clear();
    own_.clear();
    const int me = playerStore().user.uid;
    for (const auto& call : calls) (call.uid == me ? own_ : others_).push_back(call);
    refresh();
}

template <class Row>
void UnionHelpDialog::showRows(Widget& panel, std::vector<Row*>& rows, const std::vector<MemUnionHelpListItem>& calls) {
    // Row widgets are kept between refreshes: 3 rows for 5 calls make 2 more, and 3 rows for 2
    // calls drop the last. Every row is then filled again, as a kept row may now stand for a
    // different call.
    while (rows.size() < calls.size()) {
        auto* row = create<Row>();
        if (!row) return;
        panel.addChild(row);
        rows.push_back(row);
    }
    while (rows.size() > calls.size()) {
        // Taken off the panel first, because the pointer in rows is what reaches the widget.
        rows.back()->removeFromParent();
        rows.pop_back();
    }
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->prepareShow(calls[i]);
}

void UnionHelpDialog::refresh() {
    auto* title = child<Label>(fmt::format("{}img_union_score_title/lbl_union_score_title", kScore));
    auto* score = child<Label>(fmt::format("{}img_union_score_title/lbl_union_score", kScore));
    score->setText(std::to_string(total_));
    placeBeside(*title, *score, title->textSize().width + kScoreGap);
    setText(fmt::format("{}img_today_progress_back/lbl_today_score", kScore),
            fmt::format("{}  {}/{}", tr("union_ui_help_limit_everyday_title"), today_, maxScore_));
    child<LoadingBar>(fmt::format("{}img_today_progress_back/bar_today_progress", kScore))
        ->setPercent(barPercent(today_, maxScore_, kEmptyBar));
    showRows(*child(fmt::format("{}/pnl_help", kOthersTitle)), otherRows_, others_);
    showRows(*child(fmt::format("{}/pnl_my_help", kOwnTitle)), ownRows_, own_);
    auto* button = child<Button>("btn_help_all");
    button->setTitleText(tr(others_.empty() ? "union_ui_btn_help_close" : "union_ui_btn_help_all"));
    // Showing a title shows all that it holds, so its notice is set after.
    refreshLayout();
    setShown(fmt::format("{}/lbl_no_union_help", kOthersTitle), others_.empty());
    setShown(fmt::format("{}/lbl_no_my_help", kOwnTitle), own_.empty());
}

namespace {

/// Stacks a title's rows down from its lower edge, and returns the height of the panel that holds them.
template <class Row>
float stackUnder(Widget& panel, const std::vector<Row*>& rows) {
    // Rows are taken to be as high as the first. Three rows of 100 make a panel of 300 with rows
    // at 200, 100 and 0. One row of 60 gets the least height of 80 and sits at 20, against the
    // top. An empty panel keeps 80 as well, which leaves room below its title.
    const float rowHeight = rows.empty() ? 0 : rows.front()->size().height;
    const float height = std::max(kLeastPanelHeight, static_cast<float>(rows.size()) * rowHeight);
    panel.setContentSize({panel.size().width, height});
    panel.setPosition({0, -height});
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->setPosition({0, height - static_cast<float>(i + 1) * rowHeight});
    return height;
}

}  // namespace

void UnionHelpDialog::refreshLayout() {
    Widget* ownTitle = child(kOwnTitle);
    Widget* othersTitle = child(kOthersTitle);
    Widget* box = child("scr_back/img_score_back");
    ownTitle->setEnabled(true);
    othersTitle->setEnabled(true);
    const float ownHeight = stackUnder(*child(fmt::format("{}/pnl_my_help", kOwnTitle)), ownRows_);
    const float othersHeight = stackUnder(*child(fmt::format("{}/pnl_help", kOthersTitle)), otherRows_);
    // Never less than the visible height, so a short list stays at the top with the spare room
    // below. With a view of 600, a box of 200, titles of 40 and panels of 80 and 300, the content
    // is 660.
    const float content = std::max(scroll_->size().height, box->size().height + ownTitle->size().height + ownHeight +
                                                               othersTitle->size().height + othersHeight);
    scroll_->setInnerSize({scroll_->size().width, content});
    // The box is placed by its middle and the titles by their lower edges. In the example above
    // the box is at 560 and the titles are at 420 and 300, so the last panel ends exactly at 0.
    box->setPositionY(content - box->size().height * 0.5f);
    const float ownTop = content - box->size().height;
    ownTitle->setPositionY(ownTop - ownTitle->size().height);
    othersTitle->setPositionY(ownTop - ownTitle->size().height - ownHeight - othersTitle->size().height);
    // Runs on each refresh, so helping everyone also brings the player back to the scores.
    scroll_->jumpToTop();
}
