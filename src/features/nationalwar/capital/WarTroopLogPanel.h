#pragma once

#include <vector>

#include "data/records/Battle.h"
#include "data/records/NationalWar.h"
#include "ui/GameWidget.h"

class DynamicVListView;

/// A battle of the war troop: the enemy alliance, the commander, when, and how it ended; a tap opens its report.
class BattleResultLogPanel : public GameWidget {
public:
    BattleResultLogPanel() : GameWidget("KarthaneUI/nationalwar_ui_log_item.json") {}

    void prepareShow(const MemNationalLog& log);
    /// The report that a tap opens.
    static MemReport reportOf(const MemNationalLog& log);

protected:
    void bind() override;

private:
    MemNationalLog log_;
};

/// Every battle that the alliance's war troop has fought in this war.
class WarTroopLogPanel : public GameWidget {
public:
    WarTroopLogPanel() : GameWidget("KarthaneUI/nationalwar_ui_troop_log_panel.json") {}

    void prepareShow();
    void showLogs(std::vector<MemNationalLog> logs);
    void refreshLogList();
    DynamicVListView* list() const { return list_; }
    const std::vector<MemNationalLog>& logs() const { return logs_; }

protected:
    void bind() override;

private:
    DynamicVListView* list_ = nullptr;
    std::vector<MemNationalLog> logs_;
};
