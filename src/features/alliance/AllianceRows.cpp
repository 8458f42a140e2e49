/*
 * Dresses the alliance's pages and panels and fills the rows that stand for one alliance in a
 * list. A row is bound once to line up its values and attach its taps, and is then filled through
 * showSummary, which keeps a copy of the listing for later taps to read. UnionListRow serves two
 * lists with one layout: whether it holds an invitation panel decides which buttons it shows, and
 * each show call resets what the other may have left behind. Applying and withdrawing change the
 * row only once the answer arrives.
 */
#include "features/alliance/AllianceRows.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/events/Alliance.h"
#include "data/UnionUtil.h"
#include "engine/widgets/Label.h"
#include "features/alliance/UnionJionDialog.h"
#include "protocol/Union.h"
#include "routes/Alliance.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol::Union;

namespace alliance {
namespace {

/// Pages leave the bottom bar in view.
constexpr float kAboveBottomBar = 220;
constexpr float kPageHeight = 1060;
constexpr float kPanelHeight = 870;
constexpr auto kLightGround = "KarthaneUI/common_ui/common_ui_back.jpg";
constexpr auto kDarkGround = "KarthaneUI/common_ui/common_ui_back_black.jpg";

}  // namespace

void dressPage(BaseDialog& page, Ground ground, std::string_view title) {
    page.setPositionY(kAboveBottomBar);
    // The ground is added at -1 so that it is drawn behind the page's own widgets.
    page.addChild(
        CommonDialogBack::createWithImgAndHeight(ground == Ground::Light ? kLightGround : kDarkGround, kPageHeight),
        -1);
    auto* bar = page.child<GeneralTitleBar>("pnl_title");
    bar->setText(title);
    // The listener holds the page by reference, so the page must still exist whenever its back
    // button can be tapped.
    bar->getButtonBack()->setTapListener([&page] { page.hideDialog(); });
}

void darkenPanel(GameWidget& panel) {
    panel.addChild(CommonDialogBack::createWithImgAndHeight(kDarkGround, kPanelHeight), -1);
}

// Works from the title's box whatever its anchor. A title at x 100, anchored at 0.5 and 80 wide,
// has its left edge at 60, so an offset of 90 puts the value's left edge at 150. The value is
// centred on the title's middle height. Both must share one coordinate space, as the title's
// position is used for the value unconverted.
void placeBeside(const Widget& title, Widget& value, float offset) {
    const Vec2 anchor = title.anchorPoint();
    const float left = title.position().x - anchor.x * title.size().width;
    const float middle = title.position().y + (0.5f - anchor.y) * title.size().height;
    value.setAnchorPoint({0, 0.5f});
    value.setPosition({left + offset, middle});
}

void emptyText(RecyclingListView& list, const std::string& text) {
    list.setEmptyPanelEnabled(true);
    // The panel may be missing even after it is enabled, and the text is then dropped.
    if (EmptyListViewPanel* empty = list.getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Light);
        empty->setContentOnly(text);
    }
}

float widestText(std::initializer_list<const Label*> labels) {
    float widest = 0;
    for (const Label* label : labels) widest = std::max(widest, label->textSize().width);
    return widest;
}

}  // namespace alliance

namespace {

constexpr float kValueGap = 5;

}  // namespace

// Measures every title before placing a value, since each offset depends on the widest. With
// titles 60, 90 and 75 wide, each value starts 95 after its own title's left edge, so the values
// line up where the titles do.
void UnionSummaryRow::bind() {
    float widest = 0;
    for (const Column& column : columns_) widest = std::max(widest, child<Label>(column.title)->textSize().width);
    for (const Column& column : columns_)
        alliance::placeBeside(*child(column.title), *child(column.value), widest + kValueGap);
    flag_ = UnionFlagNode::placeIn(*child("pnl_flag"));
    setTouchEnabled(true);
    // Reads cardOf_ at the moment of the tap, so a reused row opens the card of the alliance it
    // shows now.
    setTapListener([this] { routes::showUnionCard(cardOf_); });
}

void UnionSummaryRow::showSummary(const MemUnionListing& alliance, int cardOf) {
    alliance_ = alliance;
    cardOf_ = cardOf;
    if (flag_) flag_->setFlagId(alliance.flag);
    setText("lbl_rank",
            alliance.rank < 1 ? tr("union_joinunion_item_rank_no") : StringUtil::formatIntWithComma(alliance.rank));
    // Layouts differ: with a tag label of its own, the name is moved to start where the tag's text
    // ends, so the tag must be set before it is measured. Otherwise tag and name share one label.
    if (auto* tag = find<Label>("lbl_tag")) {
        tag->setText("[" + alliance.tag + "] ");
        if (auto* name = find<Widget>("lbl_name")) name->setPositionX(tag->position().x + tag->textSize().width);
        setText("lbl_name", alliance.name);
    } else {
        setText("lbl_name", "[" + alliance.tag + "] " + alliance.name);
    }
    setText("lbl_leader", alliance.leaderName);
    setText("lbl_member", fmt::format("{}/{}", alliance.member, alliance.max_member));
}

UnionListRow::UnionListRow()
    : UnionSummaryRow("KarthaneUI/game_main_ui_union_dlg_add_union_pnl_union_item.json",
                      {{"lbl_user_title", "lbl_leader"},
                       {"lbl_member_title", "lbl_member"},
                       {"lbl_language_title", "lbl_language"}}) {}

void UnionListRow::bind() {
    UnionSummaryRow::bind();
    auto* rankTitle = child<Label>("lbl_rank_title");
    // The rank is left out of the columns, so it follows its own title's width and not the widest
    // one.
    alliance::placeBeside(*rankTitle, *child("lbl_rank"), rankTitle->textSize().width + kValueGap);
    onTap("btn_apply", [this] { apply(); });
    onTap("btn_cancel", [this] { withdraw(); });
    onTap("btn_accept", [this] {
        // Invitations are answered by the panel that lists them; the row only passes on the id.
        if (invitations_) invitations_->acceptInvite(alliance().id);
    });
    onTap("btn_deny", [this] {
        if (invitations_) invitations_->rejectInvite(alliance().id);
    });
}

void UnionListRow::show(const MemUnionListing& alliance) {
    showSummary(alliance, alliance.id);
    setText("lbl_language",
            alliance.language.empty() ? "--" : UnionUtil::getUnionLanguageByZoneName(alliance.language));
}

void UnionListRow::showForApplying(const MemUnionListing& alliance, bool applied) {
    invitations_ = nullptr;
    applied_ = applied;
    show(alliance);
    // A reused row may have had its rank hidden by showInvitation, so it is shown again here.
    setShown("lbl_rank_title", true);
    setShown("lbl_rank", true);
    showButtons();
}

void UnionListRow::showInvitation(const MemUnionListing& alliance, InviteUnionPanel* panel) {
    invitations_ = panel;
    // Must come first: it writes the rank and language in the ordinary way, and the lines below
    // replace them.
    show(alliance);
    // An invitation names its alliance's rank plainly, and only when it has one; its language always by the code.
    const bool ranked = alliance.rank >= 1;
    setShown("lbl_rank_title", ranked);
    setShown("lbl_rank", ranked);
    if (ranked) setText("lbl_rank", std::to_string(alliance.rank));
    setText("lbl_language", UnionUtil::getUnionLanguageByZoneName(alliance.language));
    showButtons();
}

// Exactly two states of applied_ matter, and only without an invitation panel: apply or cancel is
// shown, not both. With a panel, accept and deny take their place.
void UnionListRow::showButtons() {
    const bool invited = invitations_ != nullptr;
    setShown("btn_apply", !invited && !applied_);
    setShown("btn_cancel", !invited && applied_);
    setShown("btn_accept", invited);
    setShown("btn_deny", invited);
}

void UnionListRow::apply() {
    // The id is copied so that the event names the alliance that was asked for. The buttons change
    // in the answer's handler and not on sending.
    const int id = alliance().id;
    request(ApplyJionRequest{.unionId = id}, [this, id](const ApplyJionRespons&) {
        applied_ = true;
        showButtons();
        trigger<LogicTriggerEvent::UnionApplicationSent>(id);
    });
}

void UnionListRow::withdraw() {
    const int id = alliance().id;
    request(CancelApplyRequest{.unionId = id}, [this, id](const CancelApplyRespons&) {
        applied_ = false;
        showButtons();
        trigger<LogicTriggerEvent::UnionApplicationWithdrawn>(id);
    });
}
