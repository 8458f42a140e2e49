#pragma once

#include "features/hud/bars/TroopStatus.h"
#include "ui/GameWidget.h"

namespace engine {
class ImageView;
}  // namespace engine

class EnemyInfoEntryPanel;

/// The head of the world map: the current city, the tile in view, the stamina for hunting, the troops and
/// stratagems, the enemy's alarm and the national war's and the events' entries.
class WorldTopBar : public GameWidget {
public:
    WorldTopBar();

    void prepareShow();
    /// The bar spans the screen, most of it open to the ground below.
    /// Not drawn while a dialog covers it.
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
    /// The tile that the map's view is centred on.
    void setDestLocation(int x, int y);
    void fireBattleGuide() { troops_.startGlowTroopInfo(); }
    const TroopStatus& troops() const { return troops_; }

protected:
    void bind() override;
    void onEnter() override;

private:
    void bindButtons();
    void initLoadingNode();
    void updatePerSecond();
    void refreshStamina();
    /// The enemy's alarm shows while enemy marches come or a war is declared on the player.
    void refreshEnemyPanel();
    void refreshNationalWar(std::int64_t now);
    void refreshEventEntries(std::int64_t now);
    void refreshLocationToggle(bool shown);

    TroopStatus troops_;
    EnemyInfoEntryPanel* enemy_ = nullptr;
    engine::Widget* enemyPanel_ = nullptr;
    engine::ImageView* spinner_ = nullptr;
    engine::Widget* regionButton_ = nullptr;
    engine::Widget* national_ = nullptr;
    engine::Widget* nationalFunction_ = nullptr;
    engine::Widget* boss_ = nullptr;
    engine::Widget* artifact_ = nullptr;
    SpineButton* nationalEntry_ = nullptr;
    SpineButton* functionButton_ = nullptr;
    int targetX_ = 0;
    int targetY_ = 0;
    int entryState_ = 0;
    int functionCode_ = 0;
};
