#pragma once

#include <vector>

#include "data/records/Troop.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class HeroFace;
class TrickFace;
namespace engine {
class ListView;
}

/// A stratagem working on a troop, in the detail's row of stratagems; a tap shows what it does.
class TroopTrickItem : public GameWidget {
public:
    TroopTrickItem();
    void prepareShow(const MemTroopTrick& trick);

protected:
    void bind() override;

private:
    MemTroopTrick trick_;
    TrickFace* face_ = nullptr;
};

/// A place of the row of stratagems that holds none.
class EmptyTroopTrickItem : public GameWidget {
public:
    EmptyTroopTrickItem();
};

/// What a stratagem does: one working on a troop, with its time left, or one of the list of stratagems.
class TroopTrickDetailDialog : public BaseDialog {
public:
    TroopTrickDetailDialog();

    /// False for a stratagem that the tables do not know, of which there is nothing to show.
    bool prepareShow(const MemTroopTrick& trick);
    void prepareShow(const MemTrickInfo& info);

protected:
    void bind() override;

private:
    void showInfo(const MemTrickInfo& info);
    void refreshLeftTime();

    MemTroopTrick trick_;
    TrickFace* face_ = nullptr;
};

/// One troop in full: its hero and leader, whence and whither, when it arrives, what it carries, the stratagems on it
/// and its gathering, with the orders that fit its state. It follows the troop's state every frame.
class TroopDetailPanel : public GameWidget {
public:
    TroopDetailPanel();

    /// `kickBackAllowed` when the player may send an ally's troop away, or gather, where it stands.
    void prepareShow(const MemReportTroop& troop, bool kickBackAllowed);
    const MemReportTroop& troop() const { return troop_; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    void updateGatherInfos();
    void updateFuncButtons();
    void checkExpiredTricks();
    void initSoldierItems();
    void initResourceItems();
    void initTrickItems();
    void fillEmptyTricks();
    void addCarryRow();
    void useStratagem();
    void gather();
    void showHero();
    void showGatherEstimate();
    bool mine() const;

    MemReportTroop troop_;
    bool kickBackAllowed_ = false;
    HeroFace* face_ = nullptr;
    engine::ListView* carried_ = nullptr;
    engine::ListView* tricks_ = nullptr;
};

/// The detail of one of the player's marches, or of an ally's troop in the player's city. It closes when the troop
/// leaves the queue or is sent away.
class TroopDetailDialog : public BaseDialog {
public:
    TroopDetailDialog();

    void prepareShow(const MemReportTroop& troop);
    TroopDetailPanel& panel() { return *panel_; }

protected:
    void bind() override;

private:
    MemReportTroop troop_;
    TroopDetailPanel* panel_ = nullptr;
};
