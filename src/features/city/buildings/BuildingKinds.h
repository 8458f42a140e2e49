#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/Kinds.h"
#include "engine/base/Geometry.h"
#include "features/city/buildings/BaseBuilding.h"
#include "ui/GraphicsUtil.h"

class BuildingQueueState;

/// What tells one building kind from another: its sound, the tutorial's signal when one is finished, its figures and
/// its level effects. Most kinds are nothing but a row of this table.

/// One stretch of a figure's loop: a run of frames, then a pause.
struct FigureBeat {
    FrameSeries frames;
    float frameSeconds = 0;
    float waitAfter = 0;
};

/// How a figure is sized against the building picture.
enum class FigureScale {
    /// Half size, stretched as the building picture is: for figures drawn on a canvas as large as the building's.
    Fitted,
    /// Drawn at the size that the city first shows it, a pixel of the picture for each of the screen's there.
    Shown,
    Half,
};

/// A worker, an animal or a glow that lives on a building while it stands idle.
struct Figure {
    std::string_view firstFrame;
    engine::Vec2 at;
    FigureScale scale = FigureScale::Shown;
    /// Played round and round; empty for a still figure.
    std::vector<FigureBeat> beats;
    /// A pause at the start of every round.
    float leadWait = 0;
    /// A pause before the first round only.
    float startDelay = 0;
    bool mirrored = false;
    /// Glows add their light.
    bool additive = false;
    /// Breathes in and out instead of running frames.
    bool pulses = false;
    /// The building picture is at z 0.
    int z = 0;
};

/// A frame loop shown on the building from a level on, at one or two places.
struct LevelEffect {
    FrameSeries frames;
    float frameSeconds = 0;
    engine::Vec2 at;
    std::optional<engine::Vec2> second;
    /// Placed in the pixels of the building picture from its lower left, and scaled as that picture.
    bool onPicture = false;
};

struct BuildingKindRow {
    BuildingKind kind{};
    const char* sound = nullptr;
    /// Sent to the tutorial when a building of the kind is finished.
    const char* completeSignal = nullptr;
    std::vector<Figure> figures;
    /// Below level 5, and from level 5.
    std::optional<LevelEffect> smallEffect;
    std::optional<LevelEffect> grandEffect;
};

/// The row of a kind; an unknown kind has an empty row.
const BuildingKindRow& kindRow(BuildingKind kind);

/// Null for a kind that is not one of the twenty.
BaseBuilding* createBuildingOfKind(BuildingKind kind, IsometryNode* isometryNode, CityGroundOtherNode* labelLayer);

/// A building made from its kind's row: the picture, the figures that come and go with the normal state, the level
/// effects and, for the kinds that have one, the queue badge.
class KindBuilding : public BaseBuilding {
public:
    /// The badge stands this far above the building.
    static constexpr engine::Vec2 kBadgeOffset{0, 38};

    KindBuilding(BuildingKind kind, IsometryNode* isometryNode, CityGroundOtherNode* labelLayer);
    ~KindBuilding() override;

    int getType() const override { return static_cast<int>(kind_); }

    void toNormalState(const MemBuilding& building) override;
    void toConstructState(const MemBuilding& building) override;
    void toDestroyState(const MemBuilding& building) override;
    void initEffect1() override;
    void initEffect2() override;
    bool initQueueState() override;
    void setPosition(engine::Vec2 position) override;
    void removeFromParent(bool cleanup = true) override;

    const std::vector<engine::Ref<IsometrySprite>>& figures() const { return figures_; }
    IsometrySprite* secondEffect() const { return secondEffect_; }
    BuildingQueueState* queueState() const { return queueState_; }

protected:
    bool init() override;
    const BuildingKindRow& row() const { return kindRow(kind_); }
    void showFigures(bool shown);
    void applyScale(IsometrySprite& sprite, FigureScale scale) const;
    virtual void runEffect(const LevelEffect& effect);

private:
    IsometrySprite* addFigure(const Figure& figure);

    BuildingKind kind_;
    std::vector<engine::Ref<IsometrySprite>> figures_;
    engine::Ref<IsometrySprite> secondEffect_;
    engine::Ref<BuildingQueueState> queueState_;
};

/// The lumber mill's second woodsman works behind the picture, where the picture's scale decides his place.
class LumberMill : public KindBuilding {
public:
    LumberMill(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer)
        : KindBuilding(BuildingKind::LumberMill, isometryNode, labelLayer) {}

    void afterScaleBuilding() override;
};

/// The government's picture is larger than the others, and so is its building site.
class Government : public KindBuilding {
public:
    Government(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer)
        : KindBuilding(BuildingKind::Government, isometryNode, labelLayer) {}

protected:
    std::vector<engine::Vec2> smokeOutline() const override;
    /// Its site is large enough for puffs of their own size.
    float smokeSizeScale() const override { return 1; }
    float referenceWidth() const override { return kGovernmentReferenceWidth; }
    std::optional<SolidDiamond> solidYard() const override;

private:
    static constexpr float kGovernmentReferenceWidth = 780;
};

/// The recruit hall shines at a few places of its roof, fewer from level 5; each glow starts at a random moment.
class Office : public KindBuilding {
public:
    struct Glow {
        engine::Vec2 at;
        float degrees = 0;
    };

    Office(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer)
        : KindBuilding(BuildingKind::Office, isometryNode, labelLayer) {}

    void initEffect1() override;
    void initEffect2() override;
    void toNormalState(const MemBuilding& building) override;
    void toConstructState(const MemBuilding& building) override;
    void toDestroyState(const MemBuilding& building) override;

    const std::vector<engine::Ref<IsometrySprite>>& glows() const { return glows_; }

private:
    void addAnimateSprite(std::span<const Glow> glows);
    void showGlows(bool shown);

    std::vector<engine::Ref<IsometrySprite>> glows_;
};
