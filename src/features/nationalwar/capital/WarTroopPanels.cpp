/*
 * Shows the alliance's war troop and the pool of reinforcements behind it. The troop's panel draws
 * on two sources: the status given to prepareShow(), for commander, hero and soldiers, and the
 * shared war info in the world store, for the phase and its clock. A timer reads the second each
 * second, so the phase moves on without a new status. The pool's panel asks the server itself and
 * draws members and soldiers from one reply. Both lay out their soldiers with layTiles(), which
 * also gives the sum for their captions.
 */
#include "features/nationalwar/capital/WarTroopPanels.h"

#include <algorithm>
#include <array>

#include "data/NationalWarDataManager.h"
#include "data/NationalWarUtil.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/nationalwar/capital/CapitalRules.h"
#include "features/nationalwar/capital/SendInReinforceDialog.h"
#include "protocol/Battle.h"
#include "protocol/NationalWar.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "routes/Troops.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/lists/RankRowGrounds.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;
namespace Battle = VTProtocol::Battle;

namespace {

constexpr float kClockSeconds = 1;
constexpr float kTroopTop = 140;
constexpr float kPoolTop = 130;
constexpr float kHeroGap = 56;
constexpr float kHeroRightmost = 383;
constexpr float kMemberWidth = 582;
constexpr float kMemberRow = 43;
// The highest soldier id for which a tile sets an icon.
constexpr int kLastSoldier = 12;
constexpr auto kTroop = "pnl_have_troop";

/// The panel of each phase, and what it shows.
struct PhasePanel {
    NationalWarState state;
    const char* panel;
};
// Links a phase to its panel; Convene and March share one, where the text tells them apart. A
// state missing here is shown as no state at all.
constexpr std::array<PhasePanel, 7> kPhasePanels{{
    {NationalWarState::Convene, "pnl_state_march"},
    {NationalWarState::Wait, "pnl_state_wait"},
    {NationalWarState::Find, "pnl_state_find"},
    {NationalWarState::Battling, "pnl_state_fight"},
    {NationalWarState::Adjust, "pnl_state_adjust"},
    {NationalWarState::Occupy, "pnl_state_occupy"},
    {NationalWarState::March, "pnl_state_march"},
}};
// Includes pnl_state_nothing, which belongs to no phase but must be hidden with the rest. A panel
// added to the table above has to be named here too, or it would stay visible after its phase.
constexpr std::array kAllPanels{"pnl_state_fight",  "pnl_state_find", "pnl_state_occupy", "pnl_state_march",
                                "pnl_state_adjust", "pnl_state_wait", "pnl_state_nothing"};

std::string troopPath(const char* name) {
    return std::string(kTroop) + "/" + name;
}

// A time below zero reads as zero: with an end at 100 and the clock at 105, the -5 becomes 0. This
// holds a countdown at zero until the next phase is known.
std::string clock(std::int64_t seconds) {
    return TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(seconds, 0));
}

/// Lays out one tile for each kind in ascending id, reusing the tiles there are and dropping those left over.
int layTiles(Widget& area, std::vector<WarSoldierTile*>& tiles, const std::map<int, int>& soldiers, float top) {
    // Added up in 64 bits, because several int counts together may go beyond an int; the result is
    // cut to the int range at the end.
    std::int64_t sum = 0;
    std::size_t index = 0;
    for (const auto& [id, count] : soldiers) {
        // The tiles run out here when there are more kinds than last time: with 3 tiles and 5
        // kinds, indexes 0 to 2 are filled again and two tiles are made.
        if (index == tiles.size()) {
            auto* tile = engine::create<WarSoldierTile>();
            // Stops at the first tile that can't be made; the kinds from there on are neither
            // shown nor counted in the sum.
            if (!tile) break;
            area.addChild(tile);
            tiles.push_back(tile);
        }
        // The map is ordered by id, so a tile's index is the rank of its kind, not the id itself:
        // ids 2, 5 and 9 stand at 0, 1 and 2.
        tiles[index]->prepareShow(id, count);
        tiles[index]->setPosition(capital::soldierTileAt(static_cast<int>(index), top));
        sum += count;
        ++index;
    }
    // `index` is now the number of tiles in use. Each one left over leaves the widget tree and the
    // vector together, so the vector holds no tile that is no longer shown.
    while (tiles.size() > index) {
        tiles.back()->removeFromParent();
        tiles.pop_back();
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void WarSoldierTile::prepareShow(int soldierId, int count) {
    // The id goes into the icon's lookup only within 1 to 12; the count is set for any id.
    if (soldierId >= 1 && soldierId <= kLastSoldier) setImage("img_icon", ResourceUtil::getSoldierIconSmall(soldierId));
    setText("lbl_count", StringUtil::intToFormatString(count, 1));
}

// ---- The troop

void WarTroopDetailPanel::bind() {
    for (const char* name :
         {"btn_hero_detail", "lbl_troop_state", "lbl_commander", "lbl_hero", "lbl_soldier_detail", "pnl_troop"}) {
        child(troopPath(name));
    }
    child("lbl_no_troop");
    for (const char* panel : kAllPanels) child(panel);
    // Nothing of the troop shows before the first status arrives, neither the troop nor the line
    // that says there is none.
    setShown("lbl_no_troop", false);
    setShown(kTroop, false);
    for (const char* panel : kAllPanels) setShown(panel, false);
    onTap(troopPath("btn_hero_detail"), [this] {
        // Looked up at the tap, since refresh() moves the button with the hero's name. Its place
        // on the screen goes along with the hero's id, and the origin stands in if the button
        // isn't found.
        const Widget* button = find<Widget>(troopPath("btn_hero_detail"));
        routes::showHeroRankInfo(status_.hero.hid, button ? button->convertToWorldSpace({0, 0}) : Vec2{});
    });
    const auto reinforce = [] { openDialog<NationalWarSendInReinforceDialog>(); };
    onTap("pnl_state_occupy/btn_reinforce", reinforce);
    onTap("pnl_state_adjust/btn_reinforce", reinforce);
    onTap("pnl_state_fight/btn_fight", [this] { fight(); });
    onTap("pnl_state_occupy/btn_speed_detail", [this] {
        openDialog<CommonWarningDialog>(*this, Warning{.title = tr("national_war_score_rule_des_title"),
                                                       .content = tr("national_war_score_rule_des"),
                                                       .showCancel = false,
                                                       .plainQuestion = true});
    });
    // Sets the whole state again each second, not just the digits, so a phase that changed in the
    // store changes the panel as well.
    schedule("clock", kClockSeconds, [this](float) { setTroopState(); });
}

void WarTroopDetailPanel::prepareShow(const MemNationalWarTotalInfo& status) {
    status_ = status;
    refresh();
}

void WarTroopDetailPanel::refresh() {
    // A commander's id of 0 means that there is no troop. The texts below are still set then,
    // inside the hidden troop panel.
    const bool hasTroop = status_.commanderUid != 0;
    setShown("lbl_no_troop", !hasTroop);
    setShown(kTroop, hasTroop);
    setTroopState();
    setText(troopPath("lbl_commander"), tr("national_war_part_troop_command") + " " + status_.commanderName);
    // An empty name stands for no hero: the label then keeps its caption alone and the detail
    // button is hidden.
    const bool hasHero = !status_.hero.name.empty();
    auto* hero = find<Label>(troopPath("lbl_hero"));
    if (hero) {
        hero->setText(hasHero ? tr("national_war_part_troop_hero") + " " + status_.hero.name + "(Lv." +
                                    std::to_string(status_.hero.level) + ")"
                              : tr("national_war_part_troop_hero"));
    }
    setShown(troopPath("btn_hero_detail"), hasHero);
    if (auto* button = find<Widget>(troopPath("btn_hero_detail")); button && hero && hasHero) {
        // The button follows the end of the name but goes no further than 383: with the label at
        // 20, a text 200 wide puts it at 276, while one 320 wide would give 396 and is held at
        // 383.
        button->setPositionX(std::min(hero->position().x + hero->textSize().width + kHeroGap, kHeroRightmost));
    }
    shown_ = status_.campSoldiers;
    auto* area = find<Widget>(troopPath("pnl_troop"));
    // tiles_ lives as long as the panel and must match what layTiles() put into this area, so
    // nothing else may remove those tiles.
    const int sum = area ? layTiles(*area, tiles_, shown_, kTroopTop) : 0;
    setText(troopPath("lbl_soldier_detail"), tr("national_war_part_troop_detail") + " (" +
                                                 StringUtil::intToFormatString(sum, 1) + "/" +
                                                 StringUtil::intToFormatString(status_.limitCount, 1) + ")");
}

// Hides the phase panels and then shows the one that fits, so no two stand together. It runs from
// refresh() and from the timer, and needs no request.
void WarTroopDetailPanel::setTroopState() {
    for (const char* panel : kAllPanels) setShown(panel, false);
    const MemNationalWarShowInfo& show = worldStore().nationalWar().showInfo;
    const auto now = serverSeconds();
    const std::string caption = tr("national_war_part_troop_state") + " ";
    // Looks the phase up by its state, not by position, so the order of the table doesn't matter.
    const auto found = std::ranges::find(kPhasePanels, show.state, &PhasePanel::state);
    if (found == kPhasePanels.end()) {
        setText(troopPath("lbl_troop_state"), caption + tr("national_war_part_no_state"));
        setShown("pnl_state_nothing", true);
        return;
    }
    setText(troopPath("lbl_troop_state"), caption + nationalWar::stateStringWithDot(show.state));
    const std::string panel = found->panel;
    setShown(panel, true);
    // Phases with a known end count down from endtime; Find and Occupy count up from starttime.
    // With now at 130, a start at 100 shows 30 seconds and an end at 190 shows 60.
    switch (show.state) {
        case NationalWarState::Convene:
        case NationalWarState::March:
            setText(panel + "/lbl_content", nationalWar::stateStringWithDot(show.state));
            setText(panel + "/lbl_time", clock(show.endtime - now));
            break;
        case NationalWarState::Find: setText(panel + "/lbl_time", clock(now - show.starttime)); break;
        case NationalWarState::Adjust: setText(panel + "/lbl_time", clock(show.endtime - now)); break;
        case NationalWarState::Occupy:
            setText(panel + "/lbl_time", tr("national_war_part_state_occupy_time") + " " + clock(now - show.starttime));
            // The scores come from the last status, so unlike the clock beside it this text
            // changes only after a new prepareShow().
            setText(panel + "/lbl_speed", capital::occupySpeedText(status_.oriUnitScore, status_.unitScore));
            break;
        // Wait and Battling have a panel but no text to fill in.
        default: break;
    }
}

void WarTroopDetailPanel::fight() {
    // Taken from the store at the tap, so it is the battle of the current phase and not that of
    // the last status.
    const int battleId = worldStore().nationalWar().showInfo.battleId;
    // The commander goes straight to the controls of his battle. Anyone else must first be let in
    // as an observer, and opens the battle that the reply names.
    if (status_.commanderUid == playerStore().user.uid) {
        routes::showBattleControl(battleId);
        return;
    }
    request(Battle::EnterBattleByObserverRequest{.battleId = battleId},
            [](const Battle::EnterBattleByObserverResponse& reply) { routes::showBattleControl(reply.battleId); },
            {.onError = [](const VTProtocol::ErrorResponse&) {
                showToast(ToastType::Fail, tr("national_war_part_watch_refused"));
            }});
}

// ---- The pool

void PlayerReinforcePanel::prepareShow(const MemNationalUserReinforce& member, int index) {
    // The place in the list picks the ground and the text colour, the same for name and force, so
    // the two halves look like one row.
    setText("img_back_name/lbl_name", member.name);
    setText("img_back_force/lbl_force", StringUtil::intToFormatString(member.force, 1));
    setImage("img_back_name", rankRows::groundOf(index));
    setImage("img_back_force", rankRows::groundOf(index));
    setTextColor("img_back_name/lbl_name", rankRows::textColourOf(index));
    setTextColor("img_back_force/lbl_force", rankRows::textColourOf(index));
}

void WarTroopReinforcePanel::bind() {
    child("lbl_member");
    child("img_troop_back/lbl_soldier_detail");
    child("img_troop_back/pnl_troop");
    child<ScrollView>("pnl_member");
}

void WarTroopReinforcePanel::prepareShow() {
    request(NationalWar::getUnionReinforceRequest{}, [this](const NationalWar::getUnionReinforceResponse& reply) {
        members_ = reply.userRankList;
        // Members and pool come from the same reply, so both are stored before anything is drawn.
        pool_ = reply.reinforcements;
        refreshAllData();
    });
}

void WarTroopReinforcePanel::refreshAllData() {
    // Those who gave reinforcements against the alliance's whole membership: 12 of 50 reads 12/50.
    setText("lbl_member", tr("national_war_part_reinforce_title") + " " +
                              StringUtil::formatIntWithComma(static_cast<std::int64_t>(members_.size())) + "/" +
                              StringUtil::formatIntWithComma(allianceStore().unionInfo.member));
    if (auto* list = find<ScrollView>("pnl_member")) {
        list->removeAllChildren();
        const float height = capital::memberListHeight(members_.size());
        list->setInnerSize({kMemberWidth, height});
        for (std::size_t j = 0; j < members_.size(); ++j) {
            auto* row = create<PlayerReinforcePanel>();
            if (!row) break;
            row->prepareShow(members_[j], static_cast<int>(j));
            // Places count from the lower edge, so the first member gets the highest one: in a
            // list 430 high, row 0 stands at 387 and row 1 at 344.
            row->setPosition({0, height - static_cast<float>(j + 1) * kMemberRow});
            list->addChild(row);
        }
        list->jumpToTop();
    }
    // The area is emptied first, so the tiles start from an empty vector that lasts for this call.
    // One kept from an earlier call would point to tiles that have been removed.
    std::vector<WarSoldierTile*> tiles;
    int sum = 0;
    if (auto* area = find<Widget>("img_troop_back/pnl_troop")) {
        area->removeAllChildren();
        sum = layTiles(*area, tiles, pool_, kPoolTop);
    }
    // An empty pool gives a sum of 0, which is still written, so an older number doesn't stay.
    setText("img_troop_back/lbl_soldier_detail",
            tr("national_war_part_reinforce_detail") + " (" + StringUtil::intToFormatString(sum, 1) + ")");
}
