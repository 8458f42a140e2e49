#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/GameNode.h"
#include "engine/render/BatchNode.h"
#include "engine/render/Sprite.h"

namespace VTProtocol::World {
struct GetUnionPowersResponse;
}
namespace engine {
class Label;
}

/// One province of the overview. A touch counts only where its picture is not transparent, so that the finger picks
/// the province drawn under it and not a neighbour whose rectangle reaches there.
class PowerSprite : public engine::Sprite {
public:
    explicit PowerSprite(int provinceId);

    int provinceId() const { return id_; }
    bool isTouched(engine::Vec2 world) const;

private:
    int id_ = 0;
};

/// The provinces of the overview coloured by who holds them, the pins of the alliance's cities and the tags over the
/// held provinces, in six layers that switch on and off. It lies over the world's picture, 1000 by 1000 points.
class PowerMapSprite : public GameNode<engine::Node> {
public:
    enum class Layer { MyUnionPosition, MyUnionPower, FriendUnionPower, NpcPower, NeutralUnionPower, EnemyUnionPower };
    static constexpr const char* kSheet = "Images/world_powers.plist";

    PowerMapSprite();
    ~PowerMapSprite() override;
    bool init() override;

    /// Hides the provinces and asks who holds them.
    void prepareShow();
    void toggle(Layer layer, bool on);
    bool isOn(Layer layer) const { return on_[static_cast<std::size_t>(layer)]; }

    /// The shown province under a screen point; 0 when none.
    int getTouchedPowerCityId(engine::Vec2 world) const;
    void flashPowerSprite(int id);
    void stopFlash();

    void apply(const VTProtocol::World::GetUnionPowersResponse& reply);
    const PowerSprite* province(int id) const;
    const engine::Label* tagLabel(int id) const;
    std::size_t pinCount() const { return pins_.size(); }

private:
    void setPowerSpriteVisible(int id, bool shown);
    void setPowerTagLabelVisible(int id, bool shown);
    const std::vector<int>& idsOf(Layer layer) const;

    engine::BatchNode* batch_ = nullptr;
    std::map<int, PowerSprite*> provinces_;
    std::vector<engine::Sprite*> outlying_;
    std::map<int, std::string> tags_;
    std::map<int, engine::Label*> tagLabels_;
    std::vector<engine::Sprite*> pins_;
    std::map<Layer, std::vector<int>> lists_;
    std::array<bool, 6> on_{};
};
