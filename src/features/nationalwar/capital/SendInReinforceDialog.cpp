/*
 * Lets the player choose how many soldiers of each kind go from the pool into the war troop, and
 * sends the choice. prepareShow() asks for the pool and turns it into rows; each row reports its
 * count through a callback to setSelect(), which updates selection_ and the total. selection_,
 * keyed by soldier id, is the one record of the choice: rows are filled from it and startTroop()
 * sends it.
 */
#include "features/nationalwar/capital/SendInReinforceDialog.h"

#include <algorithm>

#include "data/NationalWarUtil.h"
#include "data/stores/KindStore.h"
#include "features/nationalwar/capital/CapitalRules.h"
#include "protocol/NationalWar.h"
#include "routes/NationalWar.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/troops/ArmyAvatar.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;

namespace {

constexpr int kFieldLength = 7;
const ChoiceRow::Paths kChoice{.slider = "img_seek_bar_back/sld_choose_count",
                               .least = "img_seek_bar_back/btn_count_min",
                               .most = "img_seek_bar_back/btn_count_max",
                               .field = "img_seek_bar_back/img_current_back/pnl_input_size",
                               .fieldLength = kFieldLength};

}  // namespace

void NationalWarSendInSoldierItem::bind() {
    avatar_ = require<ArmyAvatar>();
    Widget* place = child("pnl_avatar");
    // Scales the avatar to the width of its place: a place 80 wide and an avatar 160 wide give
    // 0.5. The lower bound of 1 keeps an avatar without width from causing a division by zero.
    avatar_->setScale(place->contentSize().width / std::max(1.0f, avatar_->contentSize().width));
    place->addChild(avatar_);
    child("img_seek_bar_back/lbl_soldier_name");
    child("lbl_count");
    choice_.bind(*this, kChoice, [this](int chosen) {
        // The control is bound before prepareShow() has given the row its listener, so the
        // listener may still be empty, and calling an empty std::function throws.
        if (chose_) chose_(sid_, chosen);
    });
}

void NationalWarSendInSoldierItem::prepareShow(const MemSoldierOwned& soldier, int chosen,
                                               std::function<void(int sid, int count)> chose) {
    // The id and the listener are replaced before the control is reset, so a count reported during
    // the reset is booked to the new kind and not to the one that this row showed before.
    sid_ = soldier.sid;
    chose_ = std::move(chose);
    const MemSoldierInfo* kind = kindStore().getSoldierInfo(soldier.sid);
    // A kind that the store doesn't know still gets its row and its count, with an empty name.
    setText("img_seek_bar_back/lbl_soldier_name", kind ? kind->name : "");
    setText("lbl_count", StringUtil::formatIntWithComma(soldier.count));
    avatar_->prepareShow(soldier.sid, false, false);
    choice_.reset(chosen, soldier.count, true);
}

NationalWarSendInReinforceDialog::NationalWarSendInReinforceDialog()
    : BaseDialog(DialogType::NationalWarSendInReinforceDialog,
                 "KarthaneUI/nationalwar_ui_send_in_reinforce_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void NationalWarSendInReinforceDialog::bind() {
    list_ = child<DynamicVListView>("img_back/pnl_soldier/list_soldier");
    child("img_back/img_reinforce_back/lbl_reinforce");
    closeOn("img_back/panel_header/btn_close");
    onTap("img_back/btn_ok", [this] { startTroop(); });
}

void NationalWarSendInReinforceDialog::prepareShow() {
    request(NationalWar::getUnionReinforceRequest{}, [this](const NationalWar::getUnionReinforceResponse& reply) {
        rows_.clear();
        std::int64_t total = 0;
        for (const auto& [sid, count] : reply.reinforcements) {
            // A negative count is taken as 0, in the row and in the total alike, so the two agree.
            rows_.push_back({.cid = 0, .count = std::max(count, 0), .id = 0, .sid = sid});
            total += std::max(count, 0);
        }
        // Summed in 64 bits and cut to the int range: two kinds of 2,000,000,000 each give
        // 4,000,000,000, which is held as 2,147,483,647.
        poolTotal_ = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
        // A row that scrolls out and back keeps what was chosen of its kind.
        list_->setRows<NationalWarSendInSoldierItem>(
            rows_.size(), [this](NationalWarSendInSoldierItem& row, int index) {
                // Reads the member rows_, not the reply, because the list may ask for a row long
                // after the reply is gone.
                const MemSoldierOwned& soldier = rows_[static_cast<std::size_t>(index)];
                const auto chosen = selection_.find(soldier.sid);
                // A kind not yet in selection_ starts at 0; looking it up with find() adds no
                // entry to what will be sent.
                row.prepareShow(soldier, chosen == selection_.end() ? 0 : chosen->second,
                                [this](int sid, int count) { setSelect(sid, count); });
            });
        list_->setEmptyPanelEnabled(true);
        list_->getEmptyPanel()->setContentOnly(tr("national_war_part_no_reinforce"));
        showTotal();
    });
}

// The total is shown again after each change, so the label follows the rows without their knowing
// of it.
void NationalWarSendInReinforceDialog::setSelect(int soldierId, int count) {
    capital::select(selection_, soldierId, count);
    showTotal();
}

int NationalWarSendInReinforceDialog::getTotalCount() const {
    return nationalWar::totalSoldiers(selection_);
}

void NationalWarSendInReinforceDialog::showTotal() {
    setText("img_back/img_reinforce_back/lbl_reinforce", tr("national_war_part_send_in_total") + " " +
                                                             StringUtil::intToFormatString(getTotalCount(), 1) + "/" +
                                                             StringUtil::intToFormatString(poolTotal_, 1));
}

void NationalWarSendInReinforceDialog::startTroop() {
    // Sends the choice as it stands, with no check on this side. The dialog closes in the reply's
    // handler, so until then it stays open with the choice intact.
    request(NationalWar::SendInReinforceRequest{.reqSoldiers = selection_},
            [this](const NationalWar::SendInReinforceRespons&) {
                routes::refreshNationalWarAfterReinforce();
                showToast(ToastType::Success, tr("national_war_send_reinforce_success"));
                hideDialog();
            });
}
