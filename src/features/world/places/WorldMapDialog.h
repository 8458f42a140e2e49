#pragma once

#include <array>

#include "ui/dialog/BaseDialog.h"

class MapSprite;
namespace engine {
class CheckBox;
}

/// The overview of the whole world: the capitals and their holders, the player's cities, the provinces by who holds
/// them in six layers that the player switches and the game keeps, and a tap that jumps the world map there.
class WorldMapDialog : public BaseDialog {
public:
    WorldMapDialog();

    /// The world bar names the player's city and the tile in view; the overview marks the latter.
    void prepareShow(int cityX, int cityY, int viewX, int viewY);
    MapSprite& map() const { return *map_; }
    engine::CheckBox& layerSwitch(int layer) const { return *switches_[static_cast<std::size_t>(layer)]; }

    void onExit() override;

protected:
    void bind() override;

private:
    void loadLastSettings();
    void saveSetting() const;

    MapSprite* map_ = nullptr;
    std::array<engine::CheckBox*, 6> switches_{};
};
