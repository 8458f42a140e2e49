#pragma once

#include <array>

#include "engine/widgets/Layout.h"
#include "ui/widgets/flags/UnionFlagParts.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

class FlagFace;

/// The four coloured pieces of a flag's ground, around the centre of their holder.
class UnionFlagPieces {
public:
    static constexpr int kPieces = 4;

    /// Makes the holder and its pieces under `parent`.
    void build(engine::Node& parent, int z);
    /// Draws `parts`' style and its two ground colours.
    void show(const UnionFlagParts& parts);

    engine::Node* holder() const { return holder_; }
    engine::Sprite* piece(int index) const { return pieces_[index]; }

private:
    engine::Node* holder_ = nullptr;
    std::array<engine::Sprite*, kPieces> pieces_{};
};

/// An alliance's flag drawn from its id: the ground in four coloured pieces, the tinted icon, its back and shadow.
/// Every alliance screen shows it; the world map waves its own.
class UnionFlagNode : public engine::Layout {
public:
    static constexpr engine::Size kSize{152, 144};

    bool init() override;

    using Layout::setColor;

    void setFlagId(int flagId) { show(UnionFlagParts::of(flagId)); }
    void setColor(int color1, int color2, int style, int icon, int iconColor);
    void setStyle(int style);
    void setFlagColor(int color1, int color2);
    void setIcon(int icon);
    void setIconColor(int iconColor);

    /// A flag as large as fits in `place`, centred in it.
    static UnionFlagNode* placeIn(engine::Widget& place, int z = 0);

    const UnionFlagParts& parts() const { return parts_; }
    const UnionFlagPieces& pieces() const { return pieces_; }
    FlagFace* icon() const { return icon_; }

private:
    void show(const UnionFlagParts& parts);

    UnionFlagParts parts_;
    UnionFlagPieces pieces_;
    FlagFace* icon_ = nullptr;
};

/// A flag's ground alone, as the flag chooser shows its styles.
class UnionFlagStyle : public engine::Node {
public:
    using Node::setColor;

    bool init() override;

    void setStyle(int style);
    void setColor(int color1, int color2);

    const UnionFlagPieces& pieces() const { return pieces_; }

private:
    UnionFlagParts parts_{.secondColor = 1};
    UnionFlagPieces pieces_;
};
