/*
 * A troop's hero, soldiers and travel progress are shown here, with actions to recall it,
 * reinforce it or, for an empty place, station a new one. Two sources feed the dialog: a server
 * reply, kept as a copy, fills the hero and soldier grid, while the time panel follows the shared
 * world store on every update. An event that soldiers were added changes the copy and redraws it
 * without another request. Reinforcing and stationing are both passed on to the start-troop
 * dialog, in different modes.
 */
#include "features/crossbattle/troops/CrossTroopDetailDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/events/CrossBattle.h"
#include "data/CrossBattleMyTroopManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/LoadingBar.h"
#include "features/crossbattle/troops/CrossStartTroopDialog.h"
#include "features/crossbattle/troops/CrossTroopRules.h"
#include "protocol/CrossBattle.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CrossBattle.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/progress/MainProgressItem.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

// Soldier types run from 1 to this number, and each has a cell even when the troop has none of it.
// With four columns that makes three rows.
constexpr int kSoldierKinds = 12;
constexpr int kGridColumns = 4;
constexpr const char* kUnknown = "--";

}  // namespace

// ---- A cell

CrossBattleTroopDetailArmyItem::CrossBattleTroopDetailArmyItem()
    : GameWidget("KarthaneUI/cross_battle_troop_detail_army_icon.json") {}

void CrossBattleTroopDetailArmyItem::prepareShow(int soldierType, int count) {
    setImage("img_icon_back/img_icon", ResourceUtil::getSoldierIconSmall(soldierType));
    setText("lbl_count", StringUtil::intToFormatString(count, 1));
}

// ---- The dialog

CrossBattleTroopDetailDialog::CrossBattleTroopDetailDialog()
    : BaseDialog(DialogType::CrossBattleTroopDetailDialog, "KarthaneUI/cross_battle_troop_detail_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void CrossBattleTroopDetailDialog::bind() {
    closeOn("btn_close");
    for (const char* path : {"lbl_title", "pnl_hero/lbl_name", "pnl_hero/lbl_loyal", "pnl_hero/lbl_affiar",
                             "pnl_hero/lbl_bravery", "pnl_hero/lbl_wisdom", "pnl_hero/lbl_leadership", "lbl_from",
                             "pnl_army", "pnl_btm/img_back/lbl_time", "lbl_des"}) {
        child(path);
    }
    face_ = require<HeroFace>();
    Widget* place = child("pnl_hero/pnl_face");
    face_->setFaceSize(place->contentSize());
    place->addChild(face_);
    bar_ = child<LoadingBar>("pnl_btm/img_back/bar_time");
    onTap("btn_back", [this] { callBack(); });
    onTap("btn_add_soldier", [this] { addSoldiers(); });
    onTap("btn_stay_troop", [this] { stationTroop(); });
    // The speed-up goes through the troop's row in the bottom bar.
    onTap("pnl_btm/btn_boost", [] {});
    // Both stay hidden until update finds a troop that is under way.
    setShown("pnl_btm", false);
    setShown("lbl_des", false);
    // The event delivers the soldiers as text, which is split into a map from type to count before
    // being added.
    listen<LogicTriggerEvent::CrossTroopSoldiersAdded>(
        [this](const std::string& soldiers) { addArmy(StringUtil::splitStringToHashmap(soldiers)); });
    // Keeps update running, which moves the progress bar and the time text.
    scheduleUpdate();
}

void CrossBattleTroopDetailDialog::prepareShow(int troopId) {
    troopId_ = troopId;
    // An id below 1 stands for a place without a troop: there is nothing to request, so the blank
    // form is drawn at once.
    if (troopId < 1) return refresh();
    request(CrossBattle::GetTroopQueueRequest{.queueId = troopId},
            [this](const CrossBattle::GetTroopQueueRespons& reply) {
                troop_ = reply.troopQueue;
                refresh();
            });
}

void CrossBattleTroopDetailDialog::refresh() {
    // All three are hidden first, so that the branch below leaves visible only the buttons fitting
    // this state.
    for (const char* button : {"btn_add_soldier", "btn_back", "btn_stay_troop"}) setShown(button, false);
    const bool shown = troopId_ >= 1;
    if (shown) {
        const MemHero& hero = troop_.hero;
        setShown("btn_add_soldier", true);
        setShown("btn_back", true);
        setText("pnl_hero/lbl_name", fmt::format("{} (Lv.{})", hero.name, hero.level));
        setText("pnl_hero/lbl_loyal", std::to_string(hero.loyalty));
        // Each attribute is the sum of its base, its added points and its armor bonus, so 40, 5
        // and 3 show as 48. The nested saturating sums keep very large parts from wrapping round.
        setText("pnl_hero/lbl_affiar",
                std::to_string(saturatedSum(saturatedSum(hero.affairsBase, hero.affairsAdd), hero.affairsArmorAdd)));
        setText("pnl_hero/lbl_bravery",
                std::to_string(saturatedSum(saturatedSum(hero.braveryBase, hero.braveryAdd), hero.braveryArmorAdd)));
        setText("pnl_hero/lbl_wisdom",
                std::to_string(saturatedSum(saturatedSum(hero.wisdomBase, hero.wisdomAdd), hero.wisdomArmorAdd)));
        setText("pnl_hero/lbl_leadership",
                std::to_string(saturatedSum(saturatedSum(hero.commandBase, hero.commandAdd), hero.commandArmorAdd)));
        face_->refresh(hero.face, hero.star);
    } else {
        setShown("btn_stay_troop", true);
        setText("pnl_hero/lbl_name", "--(Lv.--)");
        for (const char* label : {"pnl_hero/lbl_loyal", "pnl_hero/lbl_affiar", "pnl_hero/lbl_bravery",
                                  "pnl_hero/lbl_wisdom", "pnl_hero/lbl_leadership"}) {
            setText(label, kUnknown);
        }
        face_->refresh(0, 0);
    }
    Widget* grid = child("pnl_army");
    for (int type = 1; type <= kSoldierKinds; ++type) {
        // Cells are made once, kept by type and only refilled on later calls.
        auto& cell = cells_[type];
        if (!cell) {
            cell = engine::create<CrossBattleTroopDetailArmyItem>();
            if (!cell) continue;
            const Size size = cell->size();
            // Fills the grid row by row from the top; y shrinks for lower rows. Type 6 gives 5 % 4
            // = 1 and 5 / 4 + 1 = 2, so it sits one cell width from the left and two cell heights
            // below the top edge.
            cell->setPosition({static_cast<float>((type - 1) % kGridColumns) * size.width,
                               grid->size().height - static_cast<float>((type - 1) / kGridColumns + 1) * size.height});
            grid->addChild(cell);
        }
        // Uses find so that looking up an absent type does not add it to the map. Without a troop
        // the count is forced to 0, because troop_ may still hold the one shown before.
        const auto count = troop_.soldiers.find(type);
        cell->prepareShow(type, shown && count != troop_.soldiers.end() ? count->second : 0);
    }
}

void CrossBattleTroopDetailDialog::addArmy(const IntMap& soldiers) {
    // A type the troop did not have starts from 0, as indexing the map creates it. With 100 of
    // type 2, adding 50 of type 2 and 20 of type 3 gives 150 and 20.
    for (const auto& [type, count] : soldiers) troop_.soldiers[type] = saturatedSum(troop_.soldiers[type], count);
    refresh();
}

void CrossBattleTroopDetailDialog::setProgressBarPercent(int percent) {
    // Only the lower end is limited here: -5 becomes 0, while a value over 100 is passed on as it
    // is.
    bar_->setPercent(static_cast<float>(std::max(percent, 0)));
}

void CrossBattleTroopDetailDialog::update(float dt) {
    BaseDialog::update(dt);
    // Looked up afresh on each update, since the troop's times and state can change in the store
    // while the dialog is open. If it is not there, the panel is left as it was.
    const MemCrossBattleTroopInfo* troop = worldStore().crossTroops().getTroopInfoMyTroopId(troopId_);
    if (!troop) return;
    setProgressBarPercent(
        crossTroops::legPercent(troop->starttime, troop->endtime, troop->originalEndtime, nowSeconds()));
    // A guarding troop is not travelling, so it does not bring up the time panel.
    if (troop->state != TroopState::Guard) {
        setShown("lbl_des", false);
        setShown("pnl_btm", true);
        const crossTroops::RowTexts texts = crossTroops::rowTexts(*troop, nowSeconds());
        setText("pnl_btm/img_back/lbl_time", texts.time);
    }
}

void CrossBattleTroopDetailDialog::callBack() {
    // The dialog closes from the request's callback, not at the tap.
    request(CrossBattle::CallBackTroopRequest{.troopId = troopId_}, [this] { hideDialog(); });
}

void CrossBattleTroopDetailDialog::addSoldiers() {
    const CityStore& data = cityStore();
    if (auto* march =
            openDialog<CrossBattleStartTroopDialog>(data.getCurrentCityId(), false, troopId_, data.city.name)) {
        // Must come after openDialog, because preparing the dialog clears its hero. The hero set
        // here then survives the city's reply, which picks a default only for a new troop.
        march->setSelectedHero(troop_.hero);
    }
}

void CrossBattleTroopDetailDialog::stationTroop() {
    const CityStore& data = cityStore();
    // The troop id is 0 because a new troop is sent by city and hero, and that path does not read
    // the id.
    openDialog<CrossBattleStartTroopDialog>(data.getCurrentCityId(), true, 0, data.city.name);
    hideDialog();
}
