/*
 * Lists the alliances that fight for the capital and counts down to the war's end. The two parts
 * are fed separately: `prepareShow` fills the list from the capital's info, while a timer set in
 * `bind` takes the countdown from the war schedule in the world store. The ranking button opens
 * the final ranking from its own position.
 */
#include "features/nationalwar/capital/BattlingPanel.h"

#include "data/NationalWarDataManager.h"
#include "data/NationalWarUtil.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/Label.h"
#include "features/nationalwar/RankingButton.h"
#include "features/nationalwar/capital/CapitalRules.h"
#include "features/nationalwar/capital/RomaInfoDialog.h"
#include "routes/NationalWar.h"
#include "ui/widgets/SpineButton.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kTimeSeconds = 0.5f;
constexpr Color3 kRunning{13, 207, 22};
constexpr Color3 kOver{255, 255, 255};

}  // namespace

void NationalWarRomaBattlingItem::prepareShow(const MemNationalWarFightInfo& fight) {
    setText("lbl_name", "[" + fight.unionTag + "] " + fight.unionName);
    setText("lbl_state", nationalWar::stateString(fight.warState));
    setText("lbl_score", StringUtil::formatIntWithComma(fight.score));
    setShown("img_icon", fight.takeRoma != 0);
}

void NationalWarRomaBattlingPanel::bind() {
    list_ = child<DynamicVListView>("pnl_list/list_fight");
    child<Label>("lbl_title");
    child<Label>("lbl_time");
    onTap("btn_info", [this] { NationalWarRomaTipDialog::showRules(*this); });
    // The handler reads `rank_` at the tap, when the assignment is long done. If no button was
    // created, `rank_` is null and there is nothing to tap.
    rank_ = nationalWar::addRankingButton(*child("pnl_rank"), [this] {
        routes::showNationalWarFinalRank(rank_->convertToWorldSpace({0, 0}));
    });
    schedule("time", kTimeSeconds, [this](float) { updateTime(); });
    updateTime();
}

// With a start of 100 and an end of 200, a clock of 170 gives a countdown of 30 seconds in the
// running colour. At exactly 100 or 200 the war does not count as on, so the title hides and the
// inactive text shows.
void NationalWarRomaBattlingPanel::updateTime() {
    const auto now = serverSeconds();
    const NationalWarDataManager& war = worldStore().nationalWar();
    const bool running = capital::isWarOn(now, war.startTime, war.endTime);
    setText("lbl_time", running ? TimeUtil::getDurationStringSeconds(war.endTime - now)
                                : tr("national_war_roma_battle_not_active"));
    setTextColor("lbl_time", running ? kRunning : kOver);
    setShown("lbl_title", running);
}

void NationalWarRomaBattlingPanel::prepareShow(const MemNationalWarRomaInfo& info) {
    info_ = info;
    // Stored before the rows are set, because the row filler looks entries up here by index; the
    // row count must come from this same vector.
    fights_ = info.fightList;
    list_->setRows<NationalWarRomaBattlingItem>(fights_.size(), [this](NationalWarRomaBattlingItem& row, int index) {
        row.prepareShow(fights_[static_cast<std::size_t>(index)]);
    });
    list_->setEmptyPanelEnabled(true);
    list_->getEmptyPanel()->setContentOnly(tr("national_war_roma_battle_no_troop"));
}
