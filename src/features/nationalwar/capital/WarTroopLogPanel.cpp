/*
 * Lists the war troop's battles and opens a battle's report on a tap. prepareShow() asks the
 * server and passes the reply to showLogs(), which stores the entries and has the list redrawn
 * from them; showLogs() can equally be given entries from elsewhere. Each row keeps a copy of its
 * entry and makes a report head from it when tapped.
 */
#include "features/nationalwar/capital/WarTroopLogPanel.h"

#include "features/nationalwar/capital/CapitalRules.h"
#include "protocol/NationalWar.h"
#include "routes/Chat.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;

namespace {

constexpr int kBattleReport = 9;
constexpr auto kCapitalName = "Roma";

}  // namespace

// Builds the head from the log entry alone. The content id becomes the report's id, and fields for
// which the entry has no value are set to 0 or false.
MemReport BattleResultLogPanel::reportOf(const MemNationalLog& log) {
    MemReport report;
    report.id = log.contentId;
    report.uid = 0;
    report.origincid = 0;
    // The log names the city that the troop set out from only by its id.
    report.origincity = tr("common_text_city") + " #" + std::to_string(log.originCity);
    report.happencid = 0;
    report.happencity = kCapitalName;
    report.title = kBattleReport;
    report.actionResult = log.res;
    report.type = 0;
    report.time = log.time;
    // Marked as read from the start, since the head is made here and was not taken from the
    // player's own reports.
    report.read = 1;
    report.battleid = 0;
    report.favourite = false;
    return report;
}

void BattleResultLogPanel::bind() {
    for (const char* name : {"lbl_vs_union", "lbl_commander", "lbl_time", "lbl_type", "img_tag_back"}) child(name);
    setTouchEnabled(true);
    // Reads log_ at the moment of the tap, so a row that the list has filled again opens the
    // battle it shows now. The row and its button share this handler.
    const auto open = [this] { routes::showSharedReport(reportOf(log_), false); };
    setTapListener(open);
    onTap("btn_check", open);
}

void BattleResultLogPanel::prepareShow(const MemNationalLog& log) {
    log_ = log;
    setText("lbl_type", capital::battleResultText(log.res));
    setImage("img_tag_back", capital::battleResultTag(log.res));
    setText("lbl_vs_union", capital::versusText(log.targetUnionTag, log.targetUnionName));
    setText("lbl_commander", tr("national_war_part_troop_command") + log.srcUserName);
    setText("lbl_time", TimeUtil::formatTimeSecondsToDataTime(log.time));
}

void WarTroopLogPanel::bind() {
    list_ = child<DynamicVListView>("pnl_log");
}

void WarTroopLogPanel::prepareShow() {
    request(NationalWar::getNationalWarLogRequest{},
            [this](const NationalWar::getNationalWarLogResponse& reply) { showLogs(reply.logList); });
}

void WarTroopLogPanel::showLogs(std::vector<MemNationalLog> logs) {
    // The rows read from logs_, so the entries must be in place before the list is filled.
    logs_ = std::move(logs);
    refreshLogList();
}

void WarTroopLogPanel::refreshLogList() {
    // A long war keeps many battles: the list fills only the rows in view.
    list_->setRows<BattleResultLogPanel>(logs_.size(), [this](BattleResultLogPanel& row, int index) {
        row.prepareShow(logs_[static_cast<std::size_t>(index)]);
    });
    // A new filling starts at the first entry, wherever the player had scrolled to.
    list_->jumpToTop();
}
