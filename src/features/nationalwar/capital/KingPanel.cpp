/*
 * Shows the king's face, name and alliance between wars and keeps a countdown running. prepareShow
 * stores the capital's info and fills the labels, and a timer then redraws the times from that
 * stored copy and the war's start and end in the world store. Once the war is on, the timer hands
 * over to the capital's dialog, which is also told when a king has been named.
 */
#include "features/nationalwar/capital/KingPanel.h"

#include "data/NationalWarDataManager.h"
#include "data/stores/WorldStore.h"
#include "features/nationalwar/capital/ChooseKingDialog.h"
#include "features/nationalwar/capital/RomaInfoDialog.h"
#include "ui/ViewController.h"
#include "ui/widgets/faces/UserFace.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kClockSeconds = 0.5f;
constexpr auto kAvatar = "pnl_avatar";
constexpr auto kNoKing = "pnl_avatar/img_no_king";

}  // namespace

void NationalWarRomaKingPanel::bind() {
    Widget* avatar = child(kAvatar);
    face_ = require<UserFace>();
    face_->setFaceSize(avatar->contentSize());
    face_->setPosition(avatar->localBounds().origin());
    avatar->addChild(face_);
    // Face and no-king picture both stay hidden until prepareShow picks one by kingFace.
    face_->setVisible(false);
    child(kNoKing)->setVisible(false);
    for (const char* label : {"lbl_king", "lbl_union", "lbl_title", "lbl_time"}) child(label);
    onTap("btn_appoint", [this] {
        auto* choose = prepareDialog<NationalWarRomaChooseKingDialog>(info_);
        if (!choose) return;
        // The callback carries its own copy of capital_ and checks it when it runs, so it needs
        // nothing from this panel by then.
        choose->setOnAppointed([capital = capital_] {
            if (NationalWarRomaInfoDialog* dialog = capital.get()) dialog->forcrRefreshKingPanel();
        });
        ViewController::getInstance().showDialog(choose);
    });
    onTap("btn_info", [this] { NationalWarRomaTipDialog::showRules(*this); });
    setText("lbl_title", "");
    schedule("clock", kClockSeconds, [this](float) { updateClock(); });
}

void NationalWarRomaKingPanel::setCapital(NationalWarRomaInfoDialog* capital) {
    capital_ = capital;
}

void NationalWarRomaKingPanel::prepareShow(const MemNationalWarRomaInfo& info) {
    info_ = info;
    const std::string none = tr("national_war_roma_appoint_king_none");
    if (info.canAppoint) {
        setText("lbl_king", "");
        face_->refresh(0);
        setText("lbl_union", none);
    } else {
        setText("lbl_king", info.kingName);
        face_->refresh(info.kingFace);
        setText("lbl_union", info.kingUnionName.empty() ? none : "[" + info.kingUnionTag + "] " + info.kingUnionName);
    }
    setShown("btn_appoint", info.canAppoint);
    if (auto* noKing = find<Widget>(kNoKing)) noKing->setVisible(info.kingFace < 1);
    face_->setVisible(info.kingFace >= 1);
    // Fills the times at once instead of leaving them blank until the next half-second tick.
    showTimes(serverSeconds());
}

void NationalWarRomaKingPanel::updateClock() {
    const auto now = serverSeconds();
    const NationalWarDataManager& war = worldStore().nationalWar();
    // The start counts as war and the end does not: with start 1000 and end 4600, second 1000
    // refreshes the dialog and second 4600 falls through to showTimes.
    if (now >= war.startTime && now < war.endTime) {
        // The dialog moves to the battle once the war has begun.
        if (NationalWarRomaInfoDialog* dialog = capital_.get()) {
            dialog->refresh();
            return;
        }
    }
    showTimes(now);
}

// Between start and end neither branch runs, so title and time keep their last text.
void NationalWarRomaKingPanel::showTimes(std::int64_t now) {
    const NationalWarDataManager& war = worldStore().nationalWar();
    if (now < war.startTime) {
        setText("lbl_title", tr("national_war_roma_king_will_start"));
        setText("lbl_time", TimeUtil::getDurationStringSeconds(war.startTime - now));
        setShown("lbl_time", true);
    } else if (now >= war.endTime) {
        setText("lbl_title", tr("national_war_roma_battle_not_active"));
        setShown("lbl_time", false);
    }
    // While a king may be named, lbl_king holds the time left instead of a name: an appointEndtime
    // of 5000 at 4400 gives 600 seconds.
    if (info_.canAppoint) setText("lbl_king", TimeUtil::getDurationFullStringSeconds(info_.appointEndtime - now));
}
