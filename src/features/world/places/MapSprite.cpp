/*
 * Shows a world picture that pans and zooms, and turns touches on it into map jumps. Markers,
 * names and flags are children of picture_, placed in its unscaled coordinates, so moving or
 * scaling the picture carries them along. Three kinds of coordinates meet here: points in the
 * panel, points on the picture and world tiles; offset_ and scale_ link the first two, the place
 * rules the last two. prepareShow() sets the scale and asks for the overview, whose reply opens
 * the touches. A touch is sorted when it begins, and its click runs after a delay, so that a
 * double tap can cancel it.
 */
#include "features/world/places/MapSprite.h"

#include <climits>

#include "app/events/World.h"
#include "data/TilePosition.h"
#include "data/stores/AllianceStore.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/world/WorldPictures.h"
#include "features/world/places/PlaceRules.h"
#include "protocol/World.h"
#include "ui/widgets/flags/UnionFlagNode.h"

using namespace engine;
using namespace place_rules;

namespace {

constexpr const char* kWorldPicture = "KarthaneUI/world_ui/world_map.jpg";
constexpr const char* kViewMarker = "KarthaneUI/main_ui/main_ui_world_nowposition.png";
constexpr const char* kMyCity = "KarthaneUI/main_ui/main_ui_world_myposition.png";
constexpr const char* kBigCity = "KarthaneUI/world_ui/world_ui_map_big_city.png";
constexpr const char* kSmallCity = "KarthaneUI/world_ui/world_ui_map_small_city.png";
constexpr const char* kCapitalName = "Roma";
constexpr const char* kMiscSheet = "Images/common_misc.plist";
constexpr const char* kNameBack = "common_name_bg.png";
constexpr float kClipSide = 660;
constexpr int kOverlayZ = 1;
constexpr int kMarkerZ = 2;
constexpr float kOwnerFontSize = 25;
constexpr float kOwnerShiftX = 15;
constexpr float kOwnerDrop = 13;
constexpr Size kNameMargin{12, 6};
constexpr float kFlagToLabel = 2.5f;
constexpr float kFlagGap = 8;
/// Only the first capitals of the list answer a touch of their own.
constexpr int kTappableMarkers = 13;
constexpr float kMarkerGrowth = 1.2f;
constexpr float kActionDelay = 0.2f;
constexpr float kZoomSeconds = 0.1f;
// Each delayed action has its own tag, so that a new touch can stop a pending one and leave the
// others running.
enum ActionTag { kClick = 1, kGrow = 2, kShrink = 3 };

constexpr Color3 kOwnAlliance{30, 231, 255};
// Indexed by unionRelation; a value outside the table leaves the label's colour as it was.
constexpr Color3 kRelationColors[] = {{76, 187, 61}, {232, 208, 203}, {255, 0, 0}};

bool isPlayer(int uid) {
    return uid > world_pictures::kLastSystemUid;
}

}  // namespace

MapSprite::MapSprite() = default;

bool MapSprite::init() {
    if (!GameNode::init()) return false;
    Director::get().spriteFrames().loadSheet(kMiscSheet);
    auto* clip = create<ClippingNode>(Size{kClipSide, kClipSide});
    addChild(clip);
    picture_ = create<ImageView>(kWorldPicture);
    picture_->setAnchorPoint({0, 0});
    clip->addChild(picture_);
    // The natural size is kept because pictureOfTile() and worldOfPicture() are used here on the
    // unscaled picture.
    pictureSize_ = picture_->naturalSize();
    powers_ = create<PowerMapSprite>();
    picture_->addChild(powers_, kOverlayZ);
    viewMarker_ = create<Sprite>();
    viewMarker_->setPicture(kViewMarker);
    picture_->addChild(viewMarker_, kMarkerZ);
    return true;
}

void MapSprite::onEnter() {
    GameNode::onEnter();
    Director::get().touches().add(this, stageLifetime(), INT_MIN);
}

void MapSprite::prepareShow(Size panel, int viewX, int viewY) {
    panel_ = panel;
    // The picture is fitted to the panel's width: 1320 wide in a panel of 660 gives 0.5. A width
    // of 0 cannot be divided by, so the scale falls back to 1.
    fitted_ = pictureSize_.width > 0 ? panel.width / pictureSize_.width : 1;
    scale_ = fitted_;
    picture_->setScale(scale_);
    // Comes after scale_ is set, since the clamp uses the scaled size.
    setOffset({});
    viewMarker_->setPosition(pictureOfTile(TilePosition{viewX, viewY}.tileId(), pictureSize_));
    request(VTProtocol::World::GetWorldMapOverviewRequest{},
            [this](const VTProtocol::World::GetWorldMapOverviewResponse& reply) {
                showOverview(reply.capitalCityList, reply.myCityList);
            });
    powers_->prepareShow();
}

void MapSprite::showOverview(const std::vector<MemMapOverviewCityInfo>& capitals, const std::vector<int>& myCities) {
    for (const int city : myCities) {
        auto* marker = create<Sprite>();
        marker->setPicture(kMyCity);
        marker->setPosition(pictureOfTile(city, pictureSize_));
        picture_->addChild(marker, kOverlayZ);
    }
    for (const MemMapOverviewCityInfo& capital : capitals) addCapital(capital);
    // Set even when both lists are empty; touchedCapital() then finds nothing, and taps go to
    // provinces or tiles.
    touchable_ = true;
}

void MapSprite::addCapital(const MemMapOverviewCityInfo& capital) {
    const bool great = capital.cityName == kCapitalName;
    const Vec2 at = pictureOfTile(capital.cid, pictureSize_);
    auto* marker = create<Sprite>();
    marker->setPicture(great ? kBigCity : kSmallCity);
    marker->setPosition(at);
    picture_->addChild(marker, kOverlayZ);
    // Stored before the owner is looked at, so a capital not held by a player can still answer a
    // touch. The order of the reply is kept, and it decides which capitals fall within
    // kTappableMarkers.
    capitals_.push_back({capital.cityName, at, capital.cid, capital.province, marker});
    if (!isPlayer(capital.uid)) return;

    auto* owner = create<Label>(capital.userName, kOwnerFontSize);
    const Size text = owner->textSize();
    // The name stands half the marker plus half the text above the city's point, and kOwnerDrop
    // lower for the small ones. With a marker 40 high and text 30 high, that is 35 for the big
    // city and 22 for the others.
    const float y = at.y + marker->contentSize().height / 2 + text.height / 2 - (great ? 0 : kOwnerDrop);
    owner->setPosition({at.x + kOwnerShiftX, y});
    const AllianceStore& alliance = allianceStore();
    // The id test keeps a player without an alliance from matching capitals that have none either.
    // The own alliance's colour goes before the relation's.
    const bool own = alliance.unionInfo.id > 0 && capital.unionId == alliance.unionInfo.id;
    if (own) {
        owner->setColor(kOwnAlliance);
    } else if (capital.unionRelation >= 0 && capital.unionRelation < static_cast<int>(std::size(kRelationColors))) {
        owner->setColor(kRelationColors[capital.unionRelation]);
    }
    auto* back = create<ImageView>(kNameBack);
    back->setSlice({6, 6, 6, 6});
    back->setContentSize({text.width + kNameMargin.width, text.height + kNameMargin.height});
    back->setPosition(owner->position());
    picture_->addChild(back, kOverlayZ);
    picture_->addChild(owner, kOverlayZ);
    if (capital.unionFlag == 0) return;
    auto* flag = create<UnionFlagNode>();
    if (!flag) return;
    flag->setFlagId(capital.unionFlag);
    const Size size = flag->contentSize();
    // Makes the flag 2.5 times as high as the text, whatever its own size: text 20 high gives a
    // flag 50 high.
    const float scale = text.height * kFlagToLabel / size.height;
    flag->setScale(scale);
    flag->setPosition({at.x + kFlagGap - text.width / 2 - size.width * scale, y + text.height - size.height * scale});
    picture_->addChild(flag, kOverlayZ);
}

Vec2 MapSprite::viewMarkerPosition() const {
    return viewMarker_->position();
}

Size MapSprite::scaledPicture() const {
    return {pictureSize_.width * scale_, pictureSize_.height * scale_};
}

// Panning goes through here, so the picture cannot be dragged past its edges. zoom() clamps for
// itself because it animates the move.
void MapSprite::setOffset(Vec2 offset) {
    offset_ = clampOffset(offset, panel_, scaledPicture());
    picture_->setPosition(offset_);
}

Vec2 MapSprite::local(const Touch& touch) const {
    return convertToNodeSpace(touch.location);
}

int MapSprite::touchedCapital(Vec2 point) const {
    // Undoes the offset, then the scale, to compare on the picture: x 300 with offset -100 and
    // scale 0.5 is 800. The marker sizes then need no scaling by the zoom.
    const Vec2 onPicture = (point - offset_) / scale_;
    const int tested = std::min<int>(kTappableMarkers, static_cast<int>(capitals_.size()));
    for (int i = 0; i < tested; ++i) {
        const CityInfo& city = capitals_[static_cast<std::size_t>(i)];
        const Size size = city.marker->contentSize();
        if (std::abs(onPicture.x - city.at.x) <= size.width / 2 && std::abs(onPicture.y - city.at.y) <= size.height / 2)
            return i;
    }
    return -1;
}

bool MapSprite::onTouchBegan(const Touch& touch) {
    if (!touchable_) return false;
    const double now = Director::get().time() * 1000;
    const Vec2 point = local(touch);
    doubleTap_ = isDoubleTap(now - lastTapMs_, lastTap_, touch.location);
    // Cleared after a double tap, so that a quick third tap begins a new pair.
    lastTapMs_ = doubleTap_ ? 0 : now;
    lastTap_ = touch.location;
    began_ = touch.location;
    touchedMarker_ = -1;
    // Provinces go before capitals: a hit returns with touchedMarker_ still -1. A double tap skips
    // this test, since it will zoom and not click.
    touchedProvince_ = doubleTap_ ? 0 : powers_->getTouchedPowerCityId(touch.location);
    if (touchedProvince_ != 0) {
        powers_->flashPowerSprite(touchedProvince_);
        return true;
    }
    touchedMarker_ = touchedCapital(point);
    if (touchedMarker_ >= 0) {
        stopActionByTag(kGrow);
        if (!doubleTap_) {
            Node* marker = capitals_[static_cast<std::size_t>(touchedMarker_)].marker;
            // The growth waits as long as the shrink in onTouchEnded() does, so it falls due first
            // even in a quick tap.
            runAction(
                sequence(delay(kActionDelay), call([marker] { marker->setScale(marker->scaleX() * kMarkerGrowth); })),
                kGrow);
        }
        return true;
    }
    // Away from provinces and markers, only touches inside the panel are taken.
    return point.x >= 0 && point.y >= 0 && point.x <= panel_.width && point.y <= panel_.height;
}

void MapSprite::onTouchMoved(const Touch& touch) {
    setOffset(offset_ + touch.delta());
}

void MapSprite::onTouchEnded(const Touch& touch) {
    if (doubleTap_) return zoom(local(touch));
    powers_->stopFlash();
    if (touchedMarker_ >= 0) {
        Node* marker = capitals_[static_cast<std::size_t>(touchedMarker_)].marker;
        stopActionByTag(kShrink);
        runAction(sequence(delay(kActionDelay), call([marker] { marker->setScale(marker->scaleX() / kMarkerGrowth); })),
                  kShrink);
    }
    if (isPan(began_, touch.location)) return;
    // The point is worked out now and not in click(), which runs 0.2 s later. A second tap that
    // lifts within that wait drops the click in zoom().
    tapPicture_ = (local(touch) - offset_) / scale_;
    tapWorld_ = worldOfPicture(tapPicture_, pictureSize_);
    stopActionByTag(kClick);
    runAction(sequence(delay(kActionDelay), call([this] { click(); })), kClick);
}

void MapSprite::onTouchCancelled(const Touch&) {
    powers_->stopFlash();
}

void MapSprite::zoom(Vec2 point) {
    stopActionByTag(kClick);
    if (scale_ < 1) {
        // The point under the finger stays where it is as the picture grows to its own size.
        const Vec2 onPicture = (point - offset_) / scale_;
        scale_ = 1;
        // With scale 0.5, offset 0 and a tap at x 200, the picture point is 400 and the new offset
        // -200, before the clamp.
        offset_ = clampOffset(point - onPicture, panel_, scaledPicture());
    } else {
        scale_ = fitted_;
        offset_ = {};
    }
    picture_->stopAllActions();
    // The members already hold the final values, so touches during the animation are reckoned from
    // where it ends.
    picture_->runAction(spawn(moveTo(kZoomSeconds, offset_), scaleTo(kZoomSeconds, scale_)));
}

void MapSprite::click() {
    // The first match wins: province, then capital, then the tile under the finger. For a capital
    // the view marker snaps to the city's own point; for a province it goes where the finger was.
    int target = touchedProvince_;
    if (target == 0 && touchedMarker_ >= 0) {
        const CityInfo& city = capitals_[static_cast<std::size_t>(touchedMarker_)];
        target = city.cid;
        tapPicture_ = city.at;
    }
    if (target == 0) target = tileOfWorld(tapWorld_);
    trigger<LogicTriggerEvent::WorldMovedToTile>(target);
    trigger<LogicTriggerEvent::OverviewMapTapped>();
    viewMarker_->setPosition(tapPicture_);
}
