/*
 * Dialogs for places on the cross-server map show the position of the tapped place and offer to
 * send a troop there or share it in chat. Each keeps a copy of the record it was opened with, and
 * its buttons read that copy when tapped. The order type handed to the troop picker sets moving,
 * plundering and taking a strong point's slot apart. A strong point differs from the other two in
 * that it asks the server for its scores and slots once its opening has finished, then fills one
 * row per slot.
 */
#include "features/crossbattle/troops/CrossTileDialogs.h"

#include <string>

#include "app/AccountManager.h"
#include "data/records/Chat.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/ListView.h"
#include "features/crossbattle/troops/CrossShareDialogs.h"
#include "features/crossbattle/troops/CrossTroopPicker.h"
#include "features/crossbattle/troops/CrossTroopRules.h"
#include "protocol/CrossBattle.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CrossBattle.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/faces/HeroFace.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace crossTroops;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

constexpr const char* kCommonBack = "KarthaneUI/common_ui/common_ui_back.jpg";
constexpr float kStrongPointBackHeight = 1060;

// The sharing used by all three dialogs: the id must be a tile id, and the text starts empty.
void share(int tileId) {
    openDialog<CrossBattleShareDialog>(ChatShareType::Position, tileId, std::string());
}

}  // namespace

// ---- A wild tile

CrossBattleWildInfoDialog::CrossBattleWildInfoDialog()
    : BaseDialog(DialogType::CrossBattleWildInfoDialog, "KarthaneUI/game_cross_battle_wild_info_dialog.json",
                 DialogMotion::popUp()) {}

void CrossBattleWildInfoDialog::bind() {
    closeOn("img_back/btn_close");
    child("img_back/lbl_position");
    // The lambda reads grid_ when tapped, so it uses the grid from the latest prepareShow even
    // though bind ran earlier.
    onTap("img_back/btn_move_troop",
          [this] { openDialog<CrossServerStartTroopDialog>(CrossBattleTroopOrderType::Move, grid_); });
    // A grid record carries a wid, which tileOfGrid must turn into a tile id before it is shared
    // or shown as a position. Camps and strong points pass their cid directly.
    onTap("img_back/btn_share", [this] { share(tileOfGrid(grid_.wid)); });
}

void CrossBattleWildInfoDialog::prepareShow(const MemCrossGridInfo& grid) {
    grid_ = grid;
    setText("img_back/lbl_position", positionText(tileOfGrid(grid.wid)));
}

// ---- A camp

CrossBattleCampInfoDialog::CrossBattleCampInfoDialog()
    : BaseDialog(DialogType::CrossBattleCampInfoDialog, "KarthaneUI/game_cross_battle_camp_info_dialog.json",
                 DialogMotion::popUp()) {}

void CrossBattleCampInfoDialog::bind() {
    closeOn("img_back/btn_close");
    child("img_back/lbl_position");
    // The same picker as for an empty tile, but the order is to plunder and the target is the camp
    // record.
    onTap("img_back/btn_move_troop",
          [this] { openDialog<CrossServerStartTroopDialog>(CrossBattleTroopOrderType::Plunder, camp_); });
    onTap("img_back/btn_share", [this] { share(camp_.cid); });
}

void CrossBattleCampInfoDialog::prepareShow(const MemPvpCampInfo& camp) {
    camp_ = camp;
    setText("img_back/lbl_position", positionText(camp.cid));
}

// ---- A slot of a strong point

StrongPointTroopItem::StrongPointTroopItem() : GameWidget("KarthaneUI/game_cross_battle_strong_info_troop_item.json") {}

namespace {

// Every panel that depends on the slot's state. A row hides them all before showing the ones that
// apply, so a panel missing from this list would stay visible when the row is reused.
constexpr const char* kPanels[] = {"pnl_user", "pnl_npc", "pnl_enemy", "pnl_server", "pnl_mine", "pnl_empty"};

}  // namespace

void StrongPointTroopItem::bind() {
    for (const char* label : {"lbl_server", "lbl_union", "lbl_player", "lbl_hero", "lbl_point"}) {
        child(std::string("pnl_user/") + label);
    }
    child("pnl_npc/lbl_hero");
    face_ = require<HeroFace>();
    Widget* place = child("pnl_face");
    face_->setFaceSize(place->contentSize());
    place->addChild(face_);
    // Attacking a held slot and occupying an empty one send the same kind of order; the slot
    // record passed along tells them apart.
    onTap("pnl_enemy/btn_invade", [this] { take(); });
    onTap("pnl_empty/btn_dispatch", [this] { take(); });
    // Scouting an enemy and checking one's own troop both just show what the slot record already
    // holds.
    onTap("pnl_enemy/btn_scout", [this] { tellTroop(); });
    onTap("pnl_mine/btn_check", [this] { tellTroop(); });
    // The chat with the holder's server and the exchange of slots are not offered yet.
    onTap("pnl_server/btn_chat", [] {});
    onTap("pnl_mine/btn_exchange", [] {});
    // A row shows nothing until prepareShow gives it a slot.
    for (const char* panel : kPanels) setShown(panel, false);
}

void StrongPointTroopItem::prepareShow(const MemCrossBattleStrongPointTroopInfo& slot) {
    slot_ = slot;
    const PlayerStore& data = playerStore();
    // Ownership is decided from the user id together with the server id of the login, as the
    // players here come from several servers.
    const bool mine = isOwnSlot(slot, data.user.uid, AccountManager::getInstance().getLoginInfo().serverId);
    // Ownership is tested first, so the player's own slot is Mine even though it has a hero. Any
    // other slot with a hero is Enemy, and one without is Empty.
    kind_ = mine ? Kind::Mine : slot.hasHero ? Kind::Enemy : Kind::Empty;
    for (const char* panel : kPanels) setShown(panel, false);
    // The holder's panel is shown for all three kinds; exactly one of the action panels joins it.
    setShown("pnl_user", true);
    setShown(kind_ == Kind::Mine ? "pnl_mine" : kind_ == Kind::Enemy ? "pnl_enemy" : "pnl_empty", true);
    // An empty slot still has a hero record, so hasHero is checked before its name, face or stars
    // are used.
    setText("pnl_user/lbl_hero", slot.hasHero ? slot.hero.name : std::string());
    setText("pnl_user/lbl_player", "");
    setText("pnl_user/lbl_point", StringUtil::formatIntWithComma(slot.score));
    // A server id of 0 or less gives a blank label: 12 shows "12", 0 shows nothing.
    setText("pnl_user/lbl_server", slot.serverId > 0 ? std::to_string(slot.serverId) : std::string());
    setText("pnl_user/lbl_union", slot.unionName);
    face_->refresh(slot.hasHero ? slot.hero.face : 0, slot.hasHero ? slot.hero.star : 0);
}

void StrongPointTroopItem::take() {
    openDialog<CrossServerStartTroopDialog>(CrossBattleTroopOrderType::StrongPoint, slot_);
}

void StrongPointTroopItem::tellTroop() {
    // Built wholly from the stored slot, with no request. For id 7 the message is the position,
    // then "TroopId: 7", then the soldiers text as it was received, each on its own line.
    showToast(ToastType::Success,
              positionText(slot_.cid) + "\nTroopId: " + std::to_string(slot_.id) + "\n" + slot_.soldiers);
}

// ---- A strong point

CrossBattleStrongPointInfoDialog::CrossBattleStrongPointInfoDialog()
    : BaseDialog(DialogType::CrossBattleStrongPointInfoDialog, "KarthaneUI/game_cross_battle_strong_info_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void CrossBattleStrongPointInfoDialog::bind() {
    auto* back = CommonDialogBack::createWithImgAndHeight(kCommonBack, kStrongPointBackHeight);
    // The order of -1 places the background behind the dialog's other children.
    if (back) addChild(back, -1);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("cross_strong_point_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    for (const char* label :
         {"pnl_position/lbl_position", "lbl_state", "lbl_point", "lbl_point_need", "lbl_soldier_need"}) {
        child(label);
    }
    list_ = child<ListView>("list_troops");
    onTap("btn_share", [this] { share(point_.cid); });
}

// Only stores the point. The labels and rows are filled by refresh, after the request in
// onShowDidEnd has been answered.
void CrossBattleStrongPointInfoDialog::prepareShow(const MemCrossMapStrongPointInfo& point) {
    point_ = point;
}

// Waits for the end of the opening motion, so the rows are not built while the dialog is still
// sliding in.
void CrossBattleStrongPointInfoDialog::onShowDidEnd() {
    request(CrossBattle::GetStrongPointInfoRequest{.targetCid = point_.cid},
            [this](const CrossBattle::GetStrongPointInfoRespons& reply) {
                slots_ = reply.troopsInfoList;
                currentScore_ = reply.currentScore;
                perMinuteScore_ = reply.perMinuteScore;
                reqAttackScore_ = reply.reqAttackScore;
                reqAttackSoldier_ = reply.reqAttackSoldier;
                refresh();
            });
}

void CrossBattleStrongPointInfoDialog::refresh() {
    setText("pnl_position/lbl_position", positionText(point_.cid));
    setText("lbl_point", std::to_string(currentScore_));
    setText("lbl_point_need", std::to_string(reqAttackScore_));
    setText("lbl_soldier_need", std::to_string(reqAttackSoldier_));
    const int count = static_cast<int>(slots_.size());
    // Existing rows are refilled in order, and a new one is made where none is found at that
    // index. Going from 4 slots to 6 reuses four rows and adds two; going back to 4 removes the
    // last two.
    for (int index = 0; index < count; ++index) {
        auto* row = dynamic_cast<StrongPointTroopItem*>(list_->itemAt(index));
        if (!row) {
            row = engine::create<StrongPointTroopItem>();
            if (!row) return;
            list_->pushBackItem(row);
        }
        row->prepareShow(slots_[static_cast<std::size_t>(index)]);
    }
    while (list_->itemCount() > count) list_->removeLastItem();
    list_->refreshView();
}
