#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/World.h"
#include "ui/dialog/BaseDialog.h"

class GovernRegionButton;
namespace engine {
class ParticleEmitter;
class SkeletonNode;
}  // namespace engine

namespace tile_rules {
enum class CityCommand;
}

/// The pop-up of a tapped tile of the world map, which keeps its own copies of the tile and of the city on it or
/// holding it. Every kind of it shares one dialog kind, so that the map finds whichever is open.
class TileInfoDialog : public BaseDialog {
public:
    explicit TileInfoDialog(std::string layoutFile);

    /// The pop-up for a tile: the wild one for any tile but a city's, the system's for a county and above.
    static TileInfoDialog* create(const MemWorldGridInfo& grid, const MemWorldCityInfo* city);

    /// `city` may be null: a free tile.
    virtual void prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city);

    const MemWorldGridInfo& grid() const { return grid_; }
    const std::optional<MemWorldCityInfo>& city() const { return city_; }

protected:
    /// The owner's name, prestige and alliance lines of the map's system cities stand empty.
    static bool isSystemOwner(int uid);
    /// The tile's "(x, y)".
    std::string location() const;
    /// The province line.
    std::string provinceText() const;
    /// Takes the relation that a war push sets, when the war is the player's with the shown owner.
    bool followWar(int declarer, int target, int state);
    /// Hands the tile to the favourite editor, and goes.
    void editFavorite();
    void startTroop(int order);

    MemWorldGridInfo grid_;
    std::optional<MemWorldCityInfo> city_;
};

/// A player's city: who holds it and what the player may do to it.
class CityTileInfoDialog : public TileInfoDialog {
public:
    CityTileInfoDialog();

    void prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) override;
    /// Shows the commands that the relation allows.
    void prepareShowButtons();
    void doDeclareWar();

protected:
    explicit CityTileInfoDialog(std::string layoutFile);
    void bind() override;

private:
    void declareWar();
    void showCityPicture(const MemWorldCityInfo& city);
    void placeAfterTitle(std::string_view titlePath, std::string_view valuePath);

    engine::ParticleEmitter* glow_ = nullptr;
    engine::SkeletonNode* ring_ = nullptr;
};

/// A county, shire, province or capital of the system, with the region that it governs.
class AdvanceCityTileInfoDialog : public CityTileInfoDialog {
public:
    AdvanceCityTileInfoDialog();

    void prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) override;

protected:
    void bind() override;

private:
    GovernRegionButton* region_ = nullptr;
};

/// Any tile but a city: its kind and level, what it yields, who holds it.
class WildTileInfoDialog : public TileInfoDialog {
public:
    WildTileInfoDialog();

    void prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) override;

protected:
    void bind() override;

private:
    void showHolder(const MemWorldCityInfo* holder);
    void placeNewCityButton();
    void showYield();
    void showPicture();
};
