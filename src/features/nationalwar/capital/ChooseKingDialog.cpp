/*
 * Lets the player pick a member from a drop-down list and appoints that member king through a
 * request. `prepareShow` supplies the members and the deadline, a choice is kept in `chosen_`, and
 * `confirm` passes it through a warning dialog before `sureAppointKing` sends it. A timer redraws
 * the remaining time twice a second.
 */
#include "features/nationalwar/capital/ChooseKingDialog.h"

#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/NationalWar.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;

namespace {

constexpr float kClockSeconds = 0.5f;
constexpr auto kDropDown = "pnl_items_back";
constexpr auto kChosen = "img_choose_back/lbl_choose_member";
constexpr auto kMemberRow = "KarthaneUI/national_war_choose_city_item.json";
/// The list shows five members, and scrolls to the others.
constexpr float kMostListed = 300;

}  // namespace

NationalWarRomaChooseKingDialog::NationalWarRomaChooseKingDialog()
    : SlideDialog(DialogType::NationalWarRomaChooseKingDialog,
                  "KarthaneUI/national_war_roma_appoint_king_dialog.json") {}

void NationalWarRomaChooseKingDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    list_.setUp({.chooser = child("img_choose_back"),
                 .toggle = child<Button>("img_choose_back/btn_show"),
                 .panel = child(kDropDown),
                 .scroll = child<ScrollView>("pnl_items_back/scr_member")},
                {.layout = kMemberRow, .maxHeight = kMostListed});
    // The index is checked against the current members before it is used, so a row that matches
    // none of them changes nothing.
    list_.onChoose([this](int index) {
        if (index >= 0 && index < static_cast<int>(members_.size())) {
            setChooseKing(members_[static_cast<std::size_t>(index)]);
        }
    });
    child("lbl_time");
    child(kChosen);
    closeOn("btn_close");
    onTap("btn_sure", [this] { confirm(); });
    schedule("clock", kClockSeconds, [this](float) { updateClock(); });
    showChoosePanel(false);
}

// The members are copied before the rows are set, since the row filler reads `members_` by index.
// The clock is updated at once so that the new deadline shows without waiting for the timer.
void NationalWarRomaChooseKingDialog::prepareShow(const MemNationalWarRomaInfo& info) {
    info_ = info;
    members_ = info.unionUserList;
    list_.setRows(static_cast<int>(members_.size()), [this](GameWidget& row, int index) {
        // The row layout is the one of the city choice, hence a member's name in `lbl_city`.
        row.setText("lbl_city", members_[static_cast<std::size_t>(index)].name);
    });
    updateClock();
}

void NationalWarRomaChooseKingDialog::updateClock() {
    const auto now = serverSeconds();
    const std::int64_t remaining = info_.appointEndtime - now;
    // With an end of 500, a clock of 499 shows one second, and from 500 on the label is empty.
    // Negative durations thus do not reach the formatter.
    setText("lbl_time", remaining >= 1 ? TimeUtil::getDurationStringSeconds(remaining) : std::string());
}

void NationalWarRomaChooseKingDialog::showChoosePanel(bool shown) {
    list_.setOpen(shown);
}

// Keeps a copy of the member, so the choice does not depend on a place in the list, and closes the
// list.
void NationalWarRomaChooseKingDialog::setChooseKing(const MemUnionMemberInfo& member) {
    chosen_ = member;
    setText(kChosen, member.name);
    showChoosePanel(false);
}

void NationalWarRomaChooseKingDialog::confirm() {
    // A uid of 0 or less counts as no choice, and the tap then does nothing.
    if (chosen_.uid <= 0) return;
    // The member's name is a player's, and the warning's text is markup. It asks with OK alone; its close button
    // is the way back.
    openDialog<NationalWarRomaChooseKingAppointWarningDialog>(
        *this, Warning{.title = tr("national_war_roma_appoint_king_warning_title"),
                       .content = escapeMarkup(chosen_.name),
                       .showCancel = false,
                       .plainQuestion = true,
                       .onConfirm = [this] { sureAppointKing(); }});
}

// The uid is read when the warning is confirmed. What follows waits for the reply: the optional
// `appointed_` callback runs first, then the toast, and hiding the dialog comes last.
void NationalWarRomaChooseKingDialog::sureAppointKing() {
    request(NationalWar::AppointKingRequest{.targetUid = chosen_.uid}, [this](const NationalWar::AppointKingRespons&) {
        if (appointed_) appointed_();
        showToast(ToastType::Success, tr("national_war_appoint_king_success"));
        hideDialog();
    });
}
