#pragma once

#include <string>

#include "ui/GameWidget.h"

namespace engine {
class Button;
}

/// The head of the cross-server map: the tile at the screen's centre, the way back to the city, and the switch of the
/// map's coordinates.
class CrossBattleTopBar : public GameWidget {
public:
    CrossBattleTopBar();
    /// Not drawn while a dialog covers it.
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
    void setDestLocation(int x, int y);

protected:
    void bind() override;

private:
    /// The map opens without its coordinates.
    bool locationsShown_ = false;
    engine::Button* toggle_ = nullptr;
};

/// The foot of the cross-server map: the player's standing, the reports with their unread count, the tactics, a new
/// troop, the troops' refresh and rows, the chat line, and leaving the battle.
class CrossBattleBottomBar : public GameWidget {
public:
    CrossBattleBottomBar();
    /// Not drawn while a dialog covers it.
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
    void prepareShow();

protected:
    void bind() override;

private:
    /// The unread reports, as the store holds them.
    void refreshReportBadge();
};

namespace cross_battle {

/// The unread badge's count: empty at 0 (the badge hides), "99+" from 100 on.
std::string unreadBadge(int count);
/// Closes every window and goes back to the fields outside the city.
void leaveToOuterCity();

}  // namespace cross_battle
