#include "features/nationalwar/capital/ChooseKingDialog.h"

#include "engine/text/Markup.h"
#include "features/nationalwar/capital/RomaInfoDialog.h"
#include "protocol/NationalWar.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;

namespace {

constexpr float kClockSeconds = 0.5f;
constexpr auto kDropDown = "pnl_items_back";
constexpr auto kChosen = "img_choose_back/lbl_choose_member";

}  // namespace

void NationalWarRomaChooseKingItem::prepareShow(const MemUnionMemberInfo& member) {
    member_ = member;
    setText("lbl_city", member.name);
}

NationalWarRomaChooseKingDialog::NationalWarRomaChooseKingDialog()
    : SlideDialog(DialogType::NationalWarRomaChooseKingDialog,
                  "KarthaneUI/national_war_roma_appoint_king_dialog.json") {}

void NationalWarRomaChooseKingDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    list_ = child<DynamicVListView>("pnl_items_back/list_member");
    child("lbl_time");
    child(kChosen);
    closeOn("btn_close");
    onTap("img_choose_back/btn_show", [this] { showChoosePanel(!choosing_); });
    onTap("btn_sure", [this] { confirm(); });
    schedule("clock", kClockSeconds, [this](float) { updateClock(); });
    showChoosePanel(false);
}

void NationalWarRomaChooseKingDialog::prepareShow(const MemNationalWarRomaInfo& info) {
    info_ = info;
    members_ = info.unionUserList;
    list_->setRows<NationalWarRomaChooseKingItem>(
        members_.size(), [this](NationalWarRomaChooseKingItem& row, int index) {
            row.prepareShow(members_[static_cast<std::size_t>(index)]);
            row.setTouchEnabled(true);
            row.setTapListener([this, &row] { setChooseKing(row.getInfo()); });
        });
    updateClock();
}

void NationalWarRomaChooseKingDialog::updateClock() {
    const auto now = serverSeconds();
    const std::int64_t remaining = info_.appointEndtime - now;
    setText("lbl_time", remaining >= 1 ? TimeUtil::getDurationStringSeconds(remaining) : std::string());
}

void NationalWarRomaChooseKingDialog::showChoosePanel(bool shown) {
    choosing_ = shown;
    setShown(kDropDown, shown);
}

void NationalWarRomaChooseKingDialog::setChooseKing(const MemUnionMemberInfo& member) {
    chosen_ = member;
    setText(kChosen, member.name);
    showChoosePanel(false);
}

void NationalWarRomaChooseKingDialog::confirm() {
    if (chosen_.uid <= 0) return;
    // The member's name is a player's, and the warning's text is markup.
    openDialog<NationalWarRomaChooseKingAppointWarningDialog>(
        *this, Warning{.title = tr("national_war_roma_appoint_king_warning_title"),
                       .content = escapeMarkup(chosen_.name),
                       .showCancel = true,
                       .plainQuestion = true,
                       .onConfirm = [this] { sureAppointKing(); }});
}

void NationalWarRomaChooseKingDialog::sureAppointKing() {
    request(NationalWar::AppointKingRequest{.targetUid = chosen_.uid}, [this](const NationalWar::AppointKingRespons&) {
        if (auto* capital = ViewController::getInstance().getDialog<NationalWarRomaInfoDialog>()) {
            capital->forcrRefreshKingPanel();
        }
        showToast(ToastType::Success, tr("national_war_appoint_king_success"));
        hideDialog();
    });
}
