#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Kinds.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "features/city/ground/IsometrySprite.h"
#include "features/city/scene/ResourceName.h"

struct MemBuilding;
class IsometryNode;
class CityGroundOtherNode;
class BuildingLevelLabel;
class ConstructionSmoke;
namespace engine {
class TextNode;
class Sprite;
}  // namespace engine

/// The sheets whose frames the buildings show; the city loads them before it places buildings.
inline constexpr std::array kBuildingSheets{ResourceName::Plist::CITY_BUILDINGS,
                                            ResourceName::Plist::CITY_BUILDINGS_OUT, ResourceName::Plist::COMMON_MISC};

/// One building of a city ground. The base draws what all kinds share: the picture of the kind at its level, the
/// building site with its hammer, smoke and countdown while work goes on, the level and name plate, the flashes of a
/// tap and of a finished upgrade, and the exact touch test. The kinds add their figures, glows and queue badges.
///
/// The ground makes buildings with `create`, places them through their slot and then drives them with the state
/// operations, always passing the building's record. Everything that must stay above all buildings lives on the
/// ground's label layer and follows the building's position; `removeFromParent` takes it away with the building.
class BaseBuilding : public IsometrySprite {
public:
    static constexpr engine::Vec2 kImageAnchor{0.5f, 0.38f};
    static constexpr engine::Size kVisibleSize{150, 150};
    static constexpr engine::Size kGovernmentVisibleSize{495, 495};
    /// The width of the picture in which the places on a building are measured, for all but the government's.
    static constexpr float kReferenceWidth = 300;
    /// The hammer and the animations on a building are drawn at the size that the city shows a building: this many of
    /// their pixels to one of the reference picture's (a building's 150 points at that zoom, in whole pixels).
    static constexpr float kEffectResolution = 169.f / 300;

    /// Null for a kind that is not one of the twenty. Names are shown unless the player has hidden them.
    static BaseBuilding* create(int kind, IsometryNode* isometryNode, CityGroundOtherNode* labelLayer);
    /// The frame of a kind at a level: the first picture up to level 4, the second from level 5.
    static std::string getIcon(int kind, int level);
    static std::string getImage(int kind, int level);
    /// The picture of a building site.
    static std::string constructionFrame(int kind);

    BaseBuilding(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer);
    ~BaseBuilding() override;

    /// Takes the building's id and enters the state of its record.
    void initBuilding(const MemBuilding& building);
    int buildingId() const { return buildingId_; }

    virtual int getType() const = 0;
    /// The kind's frame at a level.
    virtual std::string getIcon(int level) const;
    virtual std::string getImage(int level) const;

    // The state operations of the ground.
    virtual void onConstructStart(const MemBuilding& building);
    /// Also after a kind switch, on the new building.
    virtual void onConstructComplete(const MemBuilding& building);
    virtual void onConstructCancel(const MemBuilding& building);
    virtual void onDestroyStart(const MemBuilding& building);
    virtual void onDestroyComplete(const MemBuilding& building);
    virtual void onDestroyCancel(const MemBuilding& building);

    virtual void toNormalState(const MemBuilding& building);
    virtual void toConstructState(const MemBuilding& building);
    virtual void toDestroyState(const MemBuilding& building);

    /// Whether a point of the screen (in world space) lies on an opaque pixel of the picture shown now.
    virtual bool isTouched(engine::Vec2 point);
    /// Opens the building's window and plays the kind's sound.
    virtual void onClicked();

    // Brightness: held while pressed, a flash after an upgrade.
    virtual void lightUp();
    virtual void lightOff();
    virtual void runUpgradeEffect();

    void setShowLevel(bool show);
    bool isShowLevel() const { return showLevel_; }
    void setSettingShowName(bool show);
    virtual void setVisibleSize(engine::Size size) { visibleSize_ = size; }
    engine::Size visibleSize() const { return visibleSize_; }

    // Level effects, building site and badge. The kinds override what they need.
    virtual void prepareShowAfterAddToParent(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer);
    virtual void afterScaleBuilding();
    virtual void showEffect(int level);
    virtual void hideEffect();
    virtual void showConstructEffect();
    virtual void hideConstructEffect();
    virtual void showConstructSmoke();
    virtual void hideConstructSmoke();
    virtual void showConstructHammer();
    virtual void hideConstructHammer();
    virtual void initEffect1() {}
    virtual void initEffect2() {}
    virtual bool initQueueState() { return true; }

    void setPosition(engine::Vec2 position) override;
    void removeFromParent(bool cleanup = true) override;
    void setColor(engine::Color3 color) override;

    // What the kinds, the badges and the tests look at.
    IsometrySprite* buildingImage() const { return image_; }
    IsometrySprite* effectSprite() const { return effect_; }
    engine::TextNode* countdownLabel() const { return countdown_; }
    engine::Sprite* countdownBack() const { return countdownBack_; }
    engine::Sprite* stateIcon() const { return stateIcon_; }
    BuildingLevelLabel* levelLabel() const { return levelLabel_; }
    engine::Sprite* hammer() const { return hammer_; }
    ConstructionSmoke* smoke() const { return smoke_; }
    IsometryNode* isometryNode() const { return isometryNode_; }
    CityGroundOtherNode* labelLayer() const { return labelLayer_; }
    /// The work that the building shows, as its record's "state" said.
    BuildingState state() const { return state_; }

protected:
    bool init() override;
    /// Shows a frame on the building image, which a kind's `init` has made.
    void showFrame(const std::string& frame);
    void setBuildingImage(IsometrySprite* image) { image_ = image; }
    void setEffectSprite(IsometrySprite* effect) { effect_ = effect; }
    /// Turns a point measured from the lower left of the reference picture into the building's own space.
    engine::Vec2 fromImageCorner(engine::Vec2 point) const;
    /// How wide the picture is in which places on the building are given: the kinds' pictures may be drawn smaller.
    virtual float referenceWidth() const { return kReferenceWidth; }
    /// The building picture's pixels to a pixel of the reference picture.
    float pictureResolution() const;
    /// The part of the picture shown now that is opaque throughout, in the reference picture's pixels from its lower
    /// left: the yard, which the ground draws without blending. None where the picture has no such yard.
    virtual std::optional<SolidDiamond> solidYard() const;
    /// Where on the ground the hammer strikes.
    engine::Vec2 hammerPosition() const;
    /// The spawn outline of the building site, measured from the lower left of the picture.
    virtual std::vector<engine::Vec2> smokeOutline() const;
    /// The size of the puffs: a building site's puffs grow with its picture.
    virtual float smokeSizeScale() const;
    /// What the building picture shows while work goes on at a level.
    virtual std::string siteFrame(int /*level*/) const { return constructionFrame(getType()); }
    /// For a kind whose smoke rises over more than its picture.
    void setSmoke(ConstructionSmoke* smoke);

private:
    void update(float dt) override;
    void refreshCountdown();
    void enterWork(const MemBuilding& building, BuildingState state);
    void placeSatellites();

    IsometryNode* isometryNode_ = nullptr;
    CityGroundOtherNode* labelLayer_ = nullptr;
    int buildingId_ = 0;
    BuildingState state_ = BuildingState::Idle;
    bool showLevel_ = true;
    engine::Size visibleSize_ = kVisibleSize;

    engine::Ref<IsometrySprite> image_;
    engine::Ref<IsometrySprite> effect_;
    engine::Ref<engine::TextNode> countdown_;
    engine::Ref<engine::Sprite> countdownBack_;
    engine::Ref<engine::Sprite> stateIcon_;
    engine::Ref<BuildingLevelLabel> levelLabel_;
    engine::Ref<engine::Sprite> hammer_;
    engine::Ref<ConstructionSmoke> smoke_;
};
