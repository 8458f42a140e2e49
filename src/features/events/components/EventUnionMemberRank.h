#pragma once

/// What each member of the player's alliance scored: six rows inline, and all of them in a dialog that slides up. The
/// player's own row stands out in both.

#include <vector>

#include "data/records/Rank.h"
#include "features/events/components/EventFullListDialog.h"
#include "ui/GameWidget.h"

class EventComponentSoldierKillUnionRankPanel : public GameWidget {
public:
    EventComponentSoldierKillUnionRankPanel();
    void prepareShow(const std::vector<MemSoldierKillUnionMemberItem>& members);
    void refreshTitle(std::string_view title);

protected:
    void bind() override;

private:
    std::vector<MemSoldierKillUnionMemberItem> members_;
};

class EventSoldierKillUnionRankItem : public GameWidget {
public:
    EventSoldierKillUnionRankItem();
    void prepareShow(int place, const MemSoldierKillUnionMemberItem& member);
};

class EventComponentKillUnionRankDetailItem : public GameWidget {
public:
    EventComponentKillUnionRankDetailItem();
    void prepareShow(const MemSoldierKillUnionMemberItem& member, int index);
};

class EventComponentKillUnionRankDetailDialog
    : public EventFullListDialog<MemSoldierKillUnionMemberItem, EventComponentKillUnionRankDetailItem> {
public:
    EventComponentKillUnionRankDetailDialog();
};
