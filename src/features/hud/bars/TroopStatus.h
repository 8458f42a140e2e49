#pragma once

#include "ui/GameWidget.h"

namespace engine {
class Label;
class SkeletonNode;
}  // namespace engine

class SpineButton;

/// The troop and stratagem buttons that both top bars carry, with their sparks, their alarm glows and the three
/// counters of marches, occupations and allied troops.
class TroopStatus {
public:
    /// The track on which a calm troop button plays.
    enum class CalmTrack { City = 1, World = 0 };

    /// Puts the buttons over their holders, on the bar.
    void build(GameWidget& bar, engine::Widget& troopHolder, engine::Widget& trickHolder, CalmTrack calmTrack);
    /// The counters' labels.
    void setCounters(engine::Label* red, engine::Label* green, engine::Label* blue);

    void startGlowTroopInfo();
    void stopGlowTroopInfo();
    void startTrickGlow();
    void stopTrickGlow();
    bool isTroopAlarmed() const { return troopAlarm_; }
    bool isTrickAlarmed() const { return trickAlarm_; }

    void refreshTroopItem();
    void refreshUnionTroops();
    /// After all troops were reloaded: the alarm goes on while a troop waits for or is in battle.
    void judgeTroopAlarm();
    /// A stratagem was used on someone: the glow goes on when it was the player.
    void onTrickUsed(int kind, int cityId, int targetUserId);

private:
    SpineButton* troop_ = nullptr;
    SpineButton* trick_ = nullptr;
    engine::SkeletonNode* troopSpark_ = nullptr;
    engine::SkeletonNode* trickSpark_ = nullptr;
    engine::Label* red_ = nullptr;
    engine::Label* green_ = nullptr;
    engine::Label* blue_ = nullptr;
    CalmTrack calmTrack_ = CalmTrack::City;
    bool troopAlarm_ = false;
    bool trickAlarm_ = false;
};
