/*
 * Loads the current city's attack and resist tactics and the battle switches into one shared
 * record, and opens the overview of a kind of battle from it. The three replies may come in any
 * order: each fills its own part and sets its own flag, and no overview opens until the record is
 * complete. A switch row holds the same record, writes a turned switch straight into it and then
 * calls back, so that the set can be sent as a whole.
 */
#include "features/troops/school/TacticPanel.h"

#include "data/stores/CityStore.h"
#include "engine/scene/Director.h"
#include "engine/widgets/CheckBox.h"
#include "features/troops/school/TacticDialog.h"
#include "protocol/School.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace tacticRules;
namespace School = VTProtocol::School;

namespace {

constexpr auto kDefaultResist = "Tactic/defaultResistTactic.txt";
constexpr auto kDefaultAttack = "Tactic/defaultAttackTactic.txt";
constexpr int kOverviewZ = 10;
/// The width that a heading and its tip share.
constexpr float kTitleWidth = 640;

/// The tab's buttons, in the order of the kinds of battle.
constexpr const char* kButtons[kTacticTypeCount] = {
    "pnl_back/btn_resist_rob", "pnl_back/btn_resist_city", "pnl_back/btn_resist_detect", "pnl_back/btn_troop_rob",
    "pnl_back/btn_troop_city", "pnl_back/btn_troop_wild",  "pnl_back/btn_troop_detect",
};

// `npc` tells two rows of the same type apart. For a type with a single row it is not looked at.
struct SwitchRow {
    TacticType type;
    bool npc;
    const char* text;
};
constexpr SwitchRow kSwitchTexts[] = {
    {TacticType::ResistPlunder, false, "army_tactic_operarion_deplunder"},
    {TacticType::ResistCity, false, "army_tactic_operarion_deinvade"},
    {TacticType::TroopPlunder, true, "army_tactic_operarion_plunder_npc"},
    {TacticType::TroopPlunder, false, "army_tactic_operarion_plunder_user"},
    {TacticType::TroopCity, true, "army_tactic_operarion_invade_npc"},
    {TacticType::TroopCity, false, "army_tactic_operarion_invade_user"},
    {TacticType::TroopWild, false, "army_tactic_operarion_field"},
};

// Asked anew for each request, so a request names the city that is current when it is sent.
int cityId() {
    return cityStore().getCurrentCityId();
}

std::optional<Json::Value> defaultsOf(const char* file) {
    return engine::Director::get().files().readJson(file);
}

/// The tip beside a heading wraps in what the heading leaves.
void fitTip(GameWidget& tab, const char* heading, const char* tip) {
    // The height is kept and only the width changes: a heading 200 wide leaves its tip 440 of the
    // 640.
    const Widget* title = tab.find<Widget>(heading);
    auto* label = tab.find<Widget>(tip);
    if (title && label) label->setSize({kTitleWidth - title->size().width, label->size().height});
}

}  // namespace

void SetBattleOperationItem::bind() {
    child<CheckBox>("chk_operation")->setToggleListener([this](bool ticked) {
        // Without a record there is no switch to write, but the callback still runs.
        if (switch_) *switch_ = ticked ? 1 : 0;
        if (changed_) changed_();
    });
}

void SetBattleOperationItem::prepareShow(std::shared_ptr<Records> records, TacticType type, bool npc,
                                         std::function<void()> changed) {
    // The row keeps a share of the record because `switch_` is taken from its operation part, and
    // later ticks write through that pointer.
    records_ = std::move(records);
    changed_ = std::move(changed);
    switch_ = records_ ? switchOf(records_->operation, type, npc) : nullptr;
    // Only the plunder and the occupation have a row for towns of nobody's.
    const bool paired = type == TacticType::TroopPlunder || type == TacticType::TroopCity;
    for (const SwitchRow& row : kSwitchTexts) {
        // TroopCity with `npc` true takes only the invade_npc text, while ResistCity takes its one
        // text whatever `npc` is.
        if (row.type == type && (!paired || row.npc == npc)) setText("lbl_intro", tr(row.text));
    }
    // Any value above 0 shows as ticked, and a missing switch as not ticked.
    setTicked(switch_ && *switch_ > 0);
}

void SetBattleOperationItem::setTicked(bool ticked) {
    if (auto* box = find<CheckBox>("chk_operation")) box->setSelected(ticked);
}

void TacticPanel::bind() {
    // The index is cast to the type, so kButtons has to keep the order of TacticType.
    for (int type = 0; type < kTacticTypeCount; ++type)
        onTap(kButtons[type], [this, type] { openOverview(static_cast<TacticType>(type)); });
    fitTip(*this, "img_attack_title_back/lbl_troop_tactic_title", "img_attack_title_back/lbl_attack_tip");
    fitTip(*this, "img_resist_title_back/lbl_resist_tactic_title", "img_resist_title_back/lbl_resist_tip");
}

void TacticPanel::prepareShow(int /*buildingId*/) {
    // Cleared before the requests go out, so that no overview opens on the values of the previous
    // showing, which stay in the record until the replies replace them.
    records_->hasResist = records_->hasAttack = records_->hasOperation = false;
    request(School::GetAttackTacticsRequest{.cityId = cityId()}, [this](const School::GetAttackTacticsRespons& reply) {
        records_->attack = attackOrDefault(reply.getData(), defaultsOf(kDefaultAttack));
        records_->hasAttack = true;
    });
    request(School::GetResistTacticsRequest{.cityId = cityId()}, [this](const School::GetResistTacticsRespons& reply) {
        records_->resist = resistOrDefault(reply.getData(), defaultsOf(kDefaultResist));
        records_->hasResist = true;
    });
    // The switches are asked for without a city, unlike the two tactics.
    request(School::GetBattleOperationRequest{}, [this](const School::GetBattleOperationRespons& reply) {
        records_->operation = reply.battleOpration;
        records_->hasOperation = true;
    });
}

void TacticPanel::openOverview(TacticType type) {
    if (!records_->complete()) return;
    auto* overview = engine::create<TacticDialog>();
    if (!overview) return;
    addChild(overview, kOverviewZ);
    overview->prepareShow(*this, type);
}

void TacticPanel::sendBattleOperation() {
    request(
        School::SetBattleOperationRequest{.operation = records_->operation},
        [this](const School::SetBattleOperationRespons& reply) {
            // The server's view wins.
            records_->operation = reply.battleOpration;
            // The reply carries the whole set, so it counts as loaded from here too.
            records_->hasOperation = true;
        },
        ReplyOptions{.busy = false});
}
