#pragma once

#include <cstdint>
#include <optional>

#include "data/records/CrossBattle.h"
#include "ui/GameWidget.h"
#include "ui/widgets/progress/MainProgressItem.h"

namespace engine {
class ListView;
}

/// One of the player's cross-server troops in the bottom bar: its state, order and target, its countdown, a speed-up
/// and a view, or a command of its battle. When its countdown runs out it asks the server to check the troop.
class CrossBattleTroopProgressItem : public MainProgressItem {
public:
    void prepareShow(const MemCrossBattleTroopInfo& troop);
    void refreshView(const MemCrossBattleTroopInfo& troop);
    bool isCommandable() const;
    const MemCrossBattleTroopInfo& troop() const { return troop_; }

    ProgressType getProgressType() const override { return ProgressType::Troop; }
    int getId() const override { return troop_.id; }
    std::int64_t getStateStartTime() const override { return troop_.starttime; }

protected:
    void bind() override;

private:
    void tick();
    void speedUp();
    void view();

    MemCrossBattleTroopInfo troop_;
    std::optional<MemCrossBattleTroopInfo> lastShown_;
    int loadedBarState_ = -1;
};

/// The rows of the player's cross-server troops, which follow the troop store.
class CrossBattleTroopProgressPanel : public GameWidget {
public:
    CrossBattleTroopProgressPanel();

    void refresh();
    engine::ListView* list() const { return list_; }

protected:
    void bind() override;

private:
    engine::ListView* list_ = nullptr;
};
