#pragma once

#include <string>
#include <vector>

#include "app/GameNode.h"
#include "data/records/World.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "features/world/places/PowerMapSprite.h"

namespace engine {
class ImageView;
class Sprite;
}  // namespace engine

/// The picture of the whole world in the overview's panel: it pans, zooms to its full size and back on a double tap,
/// marks the capitals and the player's cities, and a tap jumps the world map to the province, the capital or the
/// place under the finger. Touches count once the capitals have arrived.
class MapSprite : public GameNode<engine::Node>, public engine::TouchReceiver {
public:
    struct CityInfo {
        std::string name;
        engine::Vec2 at;
        int cid = 0;
        int province = 0;
        engine::Node* marker = nullptr;
    };

    MapSprite();
    bool init() override;
    void onEnter() override;

    /// A panel of `panel` size; the marker of the view goes to (viewX, viewY).
    void prepareShow(engine::Size panel, int viewX, int viewY);
    void showOverview(const std::vector<MemMapOverviewCityInfo>& capitals, const std::vector<int>& myCities);
    void setTouchable(bool touchable) { touchable_ = touchable; }

    PowerMapSprite& powers() const { return *powers_; }
    engine::ImageView& picture() const { return *picture_; }
    const std::vector<CityInfo>& capitals() const { return capitals_; }
    engine::Vec2 viewMarkerPosition() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void addCapital(const MemMapOverviewCityInfo& capital);
    int touchedCapital(engine::Vec2 local) const;
    void zoom(engine::Vec2 local);
    void click();
    void setOffset(engine::Vec2 offset);
    engine::Size scaledPicture() const;
    engine::Vec2 local(const engine::Touch& touch) const;

    engine::ImageView* picture_ = nullptr;
    PowerMapSprite* powers_ = nullptr;
    engine::Sprite* viewMarker_ = nullptr;
    std::vector<CityInfo> capitals_;
    engine::Size panel_;
    engine::Size pictureSize_;
    float fitted_ = 1;
    float scale_ = 1;
    engine::Vec2 offset_;
    bool touchable_ = false;

    // The touch in progress and the tap before it.
    double lastTapMs_ = 0;
    engine::Vec2 lastTap_;
    engine::Vec2 began_;
    bool doubleTap_ = false;
    int touchedMarker_ = -1;
    int touchedProvince_ = 0;
    engine::Vec2 tapWorld_;
    engine::Vec2 tapPicture_;
};
