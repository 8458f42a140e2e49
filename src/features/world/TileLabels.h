#pragma once

#include <string>

#include "app/GameNode.h"
#include "data/records/World.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class WorldUnionFlag;
namespace engine {
class NineSlice;
class TextNode;
}  // namespace engine

/// The name plate over a city of the world map, with its alliance's tag and flag.
class CityLabel : public GameNode<engine::Node> {
public:
    bool init() override;
    void prepareShow(const MemWorldCityInfo& city);
    void hideUnionFlag(bool hidden);
    void onEnter() override;

    /// The plate's text: the name, or "--", behind the alliance's tag in brackets.
    static std::string plateText(const MemWorldCityInfo& city);
    /// The colour of the name by the owner and the city's relation to the player.
    static engine::Color3 nameColor(const MemWorldCityInfo& city);

    const MemWorldCityInfo& city() const { return city_; }
    WorldUnionFlag* flag() const { return flag_; }
    std::string text() const;

private:
    void refreshUserName();
    void refreshUnion();

    MemWorldCityInfo city_;
    engine::NineSlice* plate_ = nullptr;
    engine::TextNode* name_ = nullptr;
    WorldUnionFlag* flag_ = nullptr;
};

/// The level badge over a wild field, a barbarian city or a monster.
class WildLevelLabel : public engine::Sprite {
public:
    WildLevelLabel(TileKind gridKind, int level, bool monster);
    bool init() override;

    static std::string badgeImageName(TileKind gridKind, bool monster);
    int level() const { return level_; }

private:
    TileKind gridKind_;
    int level_;
    bool monster_;
};

/// The badge over one of the player's own fields: gathering (swinging), under attack, or guarded.
class WildStateLabel : public engine::Sprite {
public:
    bool init() override;
    void prepareShow(const MemFieldState& state);
    const MemFieldState& getFieldState() const { return state_; }
    /// Empty for a field with nothing to show.
    static std::string getBadgeStateFrame(const MemFieldState& state);
    bool isSwinging() const { return swinging_; }

private:
    void runGatherAction();
    void stopGatherAction();

    MemFieldState state_;
    engine::Sprite* badge_ = nullptr;
    bool swinging_ = false;
};
