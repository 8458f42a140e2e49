#pragma once

#include <vector>

#include "data/records/Rank.h"
#include "data/records/World.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

/// One reward that a monster may drop.
class MonsterInfoRewardItem : public GameWidget {
public:
    MonsterInfoRewardItem();
    void prepareShow(const MemDropListItem& item);
};

/// A monster of the map: who it is, what it may drop, and whether the player may attack it yet.
class MonsterInfoDialog : public BaseDialog {
public:
    MonsterInfoDialog();

    void prepareShow(int sid, int level, int gridId);

protected:
    void bind() override;

private:
    void showReply(const std::vector<MemDropListItem>& drops, int beaten);

    int sid_ = 0;
    int level_ = 0;
    int gridId_ = 0;
};

/// A boss of the map with its remaining blood.
class BossInfoDialog : public BaseDialog {
public:
    BossInfoDialog();

    void prepareShow(int gridId);
    void refreshProgress();

protected:
    void bind() override;

private:
    MemBoss boss_;
};

/// One alliance of a boss's damage ranking.
class BossKillRankItem : public GameWidget {
public:
    BossKillRankItem();
    void prepareShow(const MemUnionRank& rank, int place, bool showReward);
};

/// The boss event at its gate: its state, the time to the next wave, and who did the most to a boss.
class BossKillDetailDialog : public BaseDialog {
public:
    BossKillDetailDialog();

    void prepareShow(const MemBoss& boss);
    void refreshRankList();

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void showNextWave();
    void showState();

    MemBoss boss_;
    std::vector<MemUnionRank> ranks_;
    std::vector<GameWidget*> rows_;
};
