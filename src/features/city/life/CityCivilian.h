#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "features/city/ground/IsometrySprite.h"
#include "ui/GraphicsUtil.h"

/// A townsman who walks up and down a path of a city ground. Four looks, each drawn walking north-west and
/// south-west; the other two ways are the same frames mirrored.
class CityCivilian : public IsometrySprite {
public:
    enum class Look { MaleBrown = 0, MaleWhite = 1, FemaleBlue = 2, FemaleRed = 3 };
    /// Which of the two drawn ways the walker shows.
    enum class Heading { None = 0, North = 1, South = 2 };

    static constexpr int kLooks = 4;
    static constexpr float kSpeed = 10;
    static constexpr float kFrameSeconds = 0.1f;
    static constexpr engine::Vec2 kAnchor{0.5f, 0.44f};

    /// A walker of the inner city, of a random look.
    static CityCivilian* create();

    float getSpeed() const { return speed_; }
    Look look() const { return look_; }
    Heading heading() const { return heading_; }
    /// Turns the walker to walk along a vector.
    void setDirection(engine::Vec2 direction);

    /// The two walking animations of each look.
    struct Walks {
        FrameSeries northWest;
        FrameSeries southWest;
    };
    using WalkTable = std::array<Walks, kLooks>;

protected:
    bool init() override;
    virtual const WalkTable& walks() const;

private:
    Look look_ = Look::MaleBrown;
    float speed_ = kSpeed;
    engine::Vec2 direction_;
    Heading heading_ = Heading::None;
};

/// The same walkers, drawn for the outer city.
class CityCivilianOut : public CityCivilian {
public:
    static CityCivilianOut* create();

protected:
    const WalkTable& walks() const override;
};
