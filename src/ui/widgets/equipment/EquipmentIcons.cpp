/*
 * Shows equipment as a picture, as a framed piece and as the light round a suit's slot. The piece
 * item makes its picture on first use, fits it to its place and keeps it for later pieces until
 * removeIcon. The suit item builds its skeleton and two looping sparks at bind, playing the clip
 * that is chosen by then.
 */
#include "ui/widgets/equipment/EquipmentIcons.h"

#include <array>

#include "data/EquipmentSuit.h"
#include "data/EquipmentUtil.h"
#include "data/Kinds.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;

namespace {

constexpr auto kSuitLight = "Animation/taozhuang_light";
constexpr Vec2 kSuitLightAt{82, 82};
constexpr int kLightZ = 1;

// Two sparks chase each other round the slot's edge, a corner every leg.
constexpr auto kSuitSparks = "Images/Particles/zhuangbei_eff.plist";
constexpr int kSparkZ = 2;
constexpr float kSparkLeg = 0.7f;
struct SparkRound {
    Vec2 start;
    std::array<Vec2, 4> corners;
};
// Both rounds run the same way, and after each leg the sparks stand at opposite corners: the first
// at {10, 156} while the second is at {156, 10}. A round takes 4 * 0.7 = 2.8 seconds; start is
// used once, as later rounds set out from the last corner.
constexpr SparkRound kSparkRounds[] = {
    {{2, 2}, {{{10, 156}, {156, 156}, {156, 10}, {10, 10}}}},
    {{118, 118}, {{{156, 10}, {10, 10}, {10, 156}, {156, 156}}}},
};

void setUpSpark(ParticleEmitter& spark) {
    EmitterSettings& settings = spark.settings();
    settings.rate = 25;
    settings.life = {0.6f, 0.2f};
    settings.speed = {4};
    settings.startSize = {30};
    settings.positionType = ParticlePositionType::Relative;
}

}  // namespace

// ---- The picture

void HeroEquipmentIcon::bind() {
    icon_ = child<ImageView>("img_icon");
}

void HeroEquipmentIcon::prepareShowByPartAndGroupId(int part, int group) {
    icon_->loadTexture(EquipmentUtil::getEquipmentImageByPartAndGroup(part, group));
}

void HeroEquipmentIcon::prepareShowByCfgId(int cfgId) {
    prepareShowByPartAndGroupId(equipment::partOf(cfgId), equipment::groupOf(cfgId));
}

void HeroEquipmentIcon::setIconSize(Size size) {
    // A width of 67 gives scale 0.5. The sides scale apart, so a size that isn't square stretches
    // the picture.
    setScaleX(size.width / kSide);
    setScaleY(size.height / kSide);
}

// ---- A piece

void BlackSmithMyEquipItem::bind() {
    setShown("img_color", false);
    setShown("img_equip", false);
}

void BlackSmithMyEquipItem::prepareShow(const MemUserArmorInfo& piece) {
    piece_ = piece;
    if (!picture_) {
        picture_ = engine::create<HeroEquipmentIcon>();
        if (!picture_) return;
        Widget* place = child("pnl_icon");
        place->addChild(picture_);
        picture_->setIconSize(place->size());
        picture_->setTouchEnabled(false);
    }
    blank_ = false;
    picture_->prepareShowByCfgId(piece.cfgId);
    setShown("img_color", true);
    setImage("img_color", EquipmentUtil::getBorderImageByColor(piece.type));
    // The mark needs both a wearer and the switch, whichever was set last.
    setShown("img_equip", piece.hid > 0 && markEnabled_);
}

void BlackSmithMyEquipItem::removeIcon() {
    if (picture_) picture_->removeFromParent();
    // Cleared so that the next prepareShow makes a new picture instead of using the one removed.
    picture_ = nullptr;
    piece_ = {};
    blank_ = true;
    setShown("img_color", false);
    setShown("img_equip", false);
}

void BlackSmithMyEquipItem::setEquipIconEnable(bool enabled) {
    // The switch is remembered, so that a blank item applies it when a piece comes.
    markEnabled_ = enabled;
    setShown("img_equip", enabled && !blank_ && piece_.hid > 0);
}

void BlackSmithMyEquipItem::setItemSize(float size) {
    // The width follows by the same factor.
    setScale(size / this->size().height);
}

// ---- The suit's light

void HeroSuitEffectItem::bind() {
    light_ = GameWidget::require<SkeletonNode>(std::string(kSuitLight) + ".json", std::string(kSuitLight) + ".atlas");
    light_->setPosition(kSuitLightAt);
    light_->setAnimation(0, clip_, true);
    addChild(light_, kLightZ);
    for (const SparkRound& round : kSparkRounds) {
        auto* spark = GameWidget::require<ParticleEmitter>(kSuitSparks);
        setUpSpark(*spark);
        spark->setPosition(round.start);
        std::vector<Action*> legs;
        for (const Vec2 corner : round.corners) legs.push_back(moveTo(kSparkLeg, corner));
        spark->runAction(repeatForever(sequence(legs)));
        addChild(spark, kSparkZ);
        sparks_.push_back(spark);
    }
}

void HeroSuitEffectItem::setBorderColor(int colour) {
    const auto kind = static_cast<EquipmentColorType>(colour);
    if (kind == EquipmentColorType::Orange) clip_ = "animation1";
    if (kind == EquipmentColorType::Purple) clip_ = "animation";
    // Before bind there is no light yet; clip_ then waits for bind to play it.
    if (light_) light_->setAnimation(0, clip_, true);
}
