#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "data/records/Battle.h"
#include "ui/GameWidget.h"

/// One group as a list row holds it.
struct BattleSoldierControlData {
    MemBattleSoldier soldier;
    bool controllable = false;
    bool selected = false;
};

/// Brings a side's groups up to date from the server's: a known group takes the new fields (its shown count only
/// `withCounts`, for the replay lowers it while a round plays) and keeps its flags; a new one is commandable while it
/// has soldiers. The list stays in ascending soldier id, whatever order the server sends.
void mergeSoldierGroups(std::vector<BattleSoldierControlData>& groups, std::span<const MemBattleSoldier> incoming,
                        bool withCounts);

/// A row of a side's soldier list: the group's kind, its target and action, how many are left; greyed while it is not
/// the player's to command. A tap on a commandable row tells the listener.
class BattleStrategyBaseSoldierItem : public GameWidget {
public:
    using Pressed = std::function<void(BattleStrategyBaseSoldierItem& row, bool attack, int sid)>;

    /// What the attackers' and the defenders' rows differ in.
    struct Side {
        std::string_view layout;
        bool attack;
        /// The defenders' rows face the other way.
        bool mirrored;
        /// The tutorial hears which of its groups the player opens.
        bool guided;
    };

    void prepareShow(const BattleSoldierControlData& data);
    void addSoldierItemPressEventListener(Pressed pressed) { pressed_ = std::move(pressed); }
    const BattleSoldierControlData& data() const { return data_; }
    const Side& side() const { return side_; }
    /// What a tap does, also for a soldier touched on the field.
    void press();

protected:
    explicit BattleStrategyBaseSoldierItem(const Side& side) : GameWidget(std::string(side.layout)), side_(side) {}
    void bind() override;

private:
    const Side& side_;
    BattleSoldierControlData data_;
    Pressed pressed_;
};

class BattleStrategyAttackSoldierItem : public BattleStrategyBaseSoldierItem {
public:
    static const Side kSide;
    BattleStrategyAttackSoldierItem() : BattleStrategyBaseSoldierItem(kSide) {}
};

class BattleStrategyResistSoldierItem : public BattleStrategyBaseSoldierItem {
public:
    static const Side kSide;
    BattleStrategyResistSoldierItem() : BattleStrategyBaseSoldierItem(kSide) {}
};
