#pragma once

#include <array>

#include "engine/render/BatchNode.h"
#include "engine/render/Sprite.h"

/// The parts of an alliance's flag id, in pairs of decimal digits from the top: style, ground colour, second colour,
/// icon and icon colour. A style outside the table is style 0, and a negative id has no parts.
struct UnionFlagParts {
    static constexpr int kStyles = 6;

    int style = 0;
    int backColor = 0;
    int secondColor = 0;
    int icon = 0;
    int iconColor = 0;

    static UnionFlagParts of(int flagId);
    /// 1 for the rectangle, 0 for the triangle.
    int shape() const;
    /// Whether back part 1 to 4 takes the second colour.
    bool takesSecondColor(int part) const;

    bool operator==(const UnionFlagParts&) const = default;
};

/// An alliance's flag drawn from its id: four back parts and an icon, waving or still. The world map's name plates
/// and the alliance's flag chooser show it.
class UnionFlagNode : public engine::BatchNode {
public:
    static constexpr int kBackParts = 4;

    UnionFlagNode();
    bool init() override;
    void prepareShow(int flagId, bool waving);
    void setFlagId(int flagId) { prepareShow(flagId, waving_); }

    const UnionFlagParts& parts() const { return parts_; }
    engine::Sprite* backPart(int part) const { return backs_[part - 1]; }
    engine::Sprite* icon() const { return icon_; }

private:
    void refreshView();

    UnionFlagParts parts_;
    bool waving_ = true;
    std::array<engine::Sprite*, kBackParts> backs_{};
    engine::Sprite* icon_ = nullptr;
};
