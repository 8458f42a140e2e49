/*
 * Handing over the lead, leaving the alliance and resigning a position, each on a page whose
 * shared base dresses it before its own buttons are bound. A page sends its request once the
 * player has confirmed and closes in the reply, not on the tap. The hand-over first loads the
 * member list, keeps the vice leaders' names, builds a row for each and holds the chosen name
 * until it is confirmed. After a hand-over or a resignation the hall is told that its data is
 * outdated, while leaving hides the alliance window.
 */
#include "features/alliance/LeaderDialogs.h"

#include "app/events/Alliance.h"
#include "engine/widgets/Button.h"
#include "features/alliance/AllianceRows.h"
#include "protocol/Union.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Alliance.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace VTProtocol::Union;

namespace {

constexpr float kComboRow = 54;
constexpr float kComboTop = 624;
constexpr Color3 kChosen{0, 0, 0};
constexpr auto kComboDown = "KarthaneUI/school_ui/school_ui_combo_btn_down.png";
constexpr auto kComboUp = "KarthaneUI/school_ui/school_ui_combo_btn_up.png";

}  // namespace

// Only raises an event, so the pages here need no pointer to the alliance window.
void reloadUnionInfo() {
    trigger<LogicTriggerEvent::UnionHallOutdated>();
}

// Of the pages here, only the hand-over asks for the mask; the others take the default of false.
UnionPageDialog::UnionPageDialog(DialogKind kind, std::string layout, bool masked)
    : BaseDialog(kind, std::move(layout), DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = masked}) {}

void UnionPageDialog::bind() {
    alliance::dressPage(*this, alliance::Ground::Light, "");
}

// ---- Handing the lead over

void ChangeLeaderItem::bind() {
    child<Label>("lbl_name");
    setTouchEnabled(true);
}

void ChangeLeaderItem::prepareShow(const std::string& name) {
    name_ = name;
    setText("lbl_name", name);
}

ChangeLeaderDialog::ChangeLeaderDialog()
    : UnionPageDialog(DialogType::ChangeLeaderDialog,
                      "KarthaneUI/game_main_ui_union_dlg_info_pnl_change_leader_pnl.json", true) {}

void ChangeLeaderDialog::bind() {
    UnionPageDialog::bind();
    combo_ = child("pnl_combo");
    onTap("btn_ok", [this] { confirm(); });
    // The panel's enabled state is also the record of whether the drop-down is open, so a tap
    // flips it.
    onTap("img_input_back/btn_open", [this] { openDropDown(!combo_->isEnabled()); });
}

// Closes the drop-down at once and fills it when the members arrive. The old names are cleared in
// the reply, so showing the page again replaces them instead of adding to them.
void ChangeLeaderDialog::prepareShow() {
    combo_->setEnabled(false);
    request(LoadUnionMemberListRequest{}, [this](const LoadUnionMemberListRespons& reply) {
        names_.clear();
        for (const MemUnionMemberInfo& member : reply.memberList) {
            // The name is all that is kept of a member, since the hand-over request names the new
            // leader by it.
            if (member.union_pos == UnionPosition::ViceLeader) names_.push_back(member.name);
        }
        refresh();
    });
}

void ChangeLeaderDialog::refresh() {
    const int count = static_cast<int>(names_.size());
    setShown("pnl_combo/lbl_no_viceleader", count == 0);
    // With no names the panel still keeps the height of one row, 54, for the label that says so.
    combo_->setContentSize({combo_->size().width, kComboRow * std::max(count, 1)});
    // The panel grows downwards: 3 names give a height of 162 and a y of 624 - 162 = 462, so y
    // plus height stays 624 for any count above zero.
    if (count > 0) combo_->setPositionY(kComboTop - kComboRow * count);
    // The list holds plain pointers, so it is emptied as soon as the rows have left the panel.
    for (ChangeLeaderItem* row : rows_) row->removeFromParent();
    rows_.clear();
    for (int k = 0; k < count; ++k) {
        auto* row = create<ChangeLeaderItem>();
        if (!row) return;
        row->prepareShow(names_[static_cast<std::size_t>(k)]);
        row->setTapListener([this, row] { choose(row->getName()); });
        // Row k (from 1) at the panel's height less k rows: they run down from its top.
        row->setPosition({0, combo_->size().height - kComboRow * static_cast<float>(k + 1)});
        combo_->addChild(row);
        rows_.push_back(row);
    }
}

void ChangeLeaderDialog::openDropDown(bool open) {
    combo_->setEnabled(open);
    // Showing the panel shows all that it holds: the word that there is no vice leader only stands alone.
    if (open) setShown("pnl_combo/lbl_no_viceleader", names_.empty());
    child<Button>("img_input_back/btn_open")->loadTextureNormal(open ? kComboUp : kComboDown);
}

// Keeps the name for confirm(), shows it in the closed field and shuts the drop-down.
void ChangeLeaderDialog::choose(const std::string& name) {
    chosen_ = name;
    setText("img_input_back/lbl_default", name);
    setTextColor("img_input_back/lbl_default", kChosen);
    openDropDown(false);
}

// Without a choice this ends in a toast and nothing is sent. Otherwise the request goes out only
// when the warning is confirmed.
void ChangeLeaderDialog::confirm() {
    if (chosen_.empty()) return showToast(ToastType::Fail, tr("union_info_change_leader_worning"));
    showWarning(*this, {.title = tr("union_info_change_leader_title"),
                        .content = tr("union_info_change_leader_warning_content"),
                        .plainText = true,
                        .plainQuestion = true,
                        .onConfirm = [this] {
                            request(ChangeLeaderRequest{.username = chosen_}, [this](const ChangeLeaderRespons&) {
                                reloadUnionInfo();
                                hideDialog();
                            });
                        }});
}

// ---- Leaving

LeaveUnionDialog::LeaveUnionDialog()
    : UnionPageDialog(DialogType::LeaveUnionDialog, "KarthaneUI/game_main_ui_union_dlg_info_pnl_leave_dlg.json") {}

void LeaveUnionDialog::bind() {
    UnionPageDialog::bind();
    closeOn("btn_cancel");
    onTap("btn_ok", [this] {
        showWarning(*this, {.title = tr("union_info_txt_leave"),
                            .content = tr("union_info_leave_worning"),
                            .plainText = true,
                            .plainQuestion = true,
                            .onConfirm = [this] {
                                request(LeaveUnionRequest{}, [this](const LeaveUnionRespons&) {
                                    // The alliance window goes first, as it would still show the
                                    // alliance just left.
                                    ViewController::getInstance().hideDialog(DialogType::UnionDialog);
                                    hideDialog();
                                });
                            }});
    });
}

// ---- Resigning

PositionDemissionDialog::PositionDemissionDialog()
    : UnionPageDialog(DialogType::PositionDemissionDialog,
                      "KarthaneUI/game_main_ui_union_dlg_info_pnl_demission_dlg.json") {}

void PositionDemissionDialog::bind() {
    UnionPageDialog::bind();
    closeOn("btn_cancel");
    // No question comes first here, unlike leaving: the tap itself sends the request.
    onTap("btn_ok", [this] {
        request(DemissionUnionRequest{}, [this](const DemissionUnionRespons&) {
            reloadUnionInfo();
            hideDialog();
        });
    });
}
