#include "features/world/GroundTile.h"

#include "data/NationalWarDataManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "routes/NationalWar.h"
#include "routes/World.h"
#include "ui/widgets/world/WorldPictures.h"

using namespace engine;
using namespace world_pictures;

namespace {

/// Two tiles of plain land by the middle of the world are grass, where the first lords met.
constexpr int kMeadowGrids[] = {222239, 222330};
constexpr Vec2 kBigCityAnchor{0.5f, 0.25f};
/// Where a dialog grows from: a quarter up the picture, in the middle.
constexpr Vec2 kDialogOrigin{0.5f, 0.25f};

bool isMeadow(int wid) {
    return std::ranges::find(kMeadowGrids, wid) != std::end(kMeadowGrids);
}

bool nationalWarOpen() {
    return NationalWarDataManager::getInstance().openState >= 1;
}

}  // namespace

GroundTile::GroundTile(const MemWorldGridInfo& grid, bool hasMonster) : grid_(grid), hasMonster_(hasMonster) {}

bool GroundTile::init() {
    if (!Sprite::init() || !showPicture(firstImageName(grid_, hasMonster_))) return false;
    clickable_ = grid_.type != static_cast<int>(TileKind::City) && grid_.ownercid == 0;
    return true;
}

std::string GroundTile::firstImageName(const MemWorldGridInfo& grid, bool hasMonster) {
    if (grid.ownercid == -1) return isMeadow(grid.wid) ? "world_tile_grass_lv1.png" : "world_tile_ground_lv1.png";
    if (hasMonster) return "world_tile_ground_lv1.png";
    return tileImageName(grid.type, grid.level);
}

std::string GroundTile::risingName(std::string_view picture) {
    constexpr std::string_view kEnd = ".png";
    std::string name(picture);
    if (name.ends_with(kEnd)) name.resize(name.size() - kEnd.size());
    return name + "_rising.png";
}

bool GroundTile::showPicture(const std::string& name) {
    const SpriteFrameCache& frames = Director::get().spriteFrames();
    SpriteFrame* whole = frames.frame(name);
    if (!whole) return false;
    const std::string rising = risingName(name);
    SpriteFrame* above = frames.hasFrame(rising) ? frames.frame(rising) : nullptr;
    // The two frames lie in one texture, so that the tiles above the grounds still batch with the rest of the sheet.
    if (above && above->texture() != whole->texture()) above = nullptr;
    ground_ = above ? whole : nullptr;
    setFrame(above ? above : whole);
    return true;
}

void GroundTile::drawGround(Renderer& renderer, const Transform& layerToWorld) const {
    if (!ground_ || !isVisible() || opacity() == 0) return;
    const Size size = ground_->size();
    // The diamond is as wide as the picture and half as high, at its foot; its corners are the middles of the sides
    // of the box about it.
    const Rect box{0, 0, size.width, size.width / 2};
    const Transform toWorld = layerToWorld * toParent();
    if (!renderer.isVisible(box, toWorld)) return;
    const auto quad = ground_->quad({0, size.height - box.height, box.width, box.height}, box);
    if (!quad) return;
    const Color4 color = displayedColor().premultiplied();
    const auto middle = [&color](const Vertex& one, const Vertex& other) {
        return Vertex{(one.position + other.position) * 0.5f, color, (one.uv + other.uv) * 0.5f};
    };
    const std::array corners{middle(quad->bottomLeft, quad->bottomRight), middle(quad->bottomRight, quad->topRight),
                             middle(quad->topRight, quad->topLeft), middle(quad->topLeft, quad->bottomLeft)};
    Material solid = material(ground_->texture());
    if (color.a == 255 && solid.blend == kNormalBlend) solid.blend = kReplaceBlend;
    renderer.drawPolygon(solid, corners, toWorld);
}

void TileLayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform toWorld = parentToWorld * toParent();
    if (toWorld.determinant() == 0) return;
    for (Node* child : shownChildren()) {
        if (const auto* tile = dynamic_cast<const GroundTile*>(child)) tile->drawGround(renderer, toWorld);
    }
    CulledLayer::visit(renderer, parentToWorld);
}

std::string GroundTile::borderImageName(const MemFieldState& state, int currentCityId) {
    if (state.battleState != 0) return "field_tile_border_red.png";
    if (state.ownerState != 0) return {};
    return state.ownerCid == currentCityId ? "field_tile_border_green.png" : "field_tile_border_white.png";
}

void GroundTile::refreshWithWorldCityInfo(const MemWorldCityInfo& city, bool warOpen) {
    city_ = city;
    clickable_ = true;
    if (!isMainTileOfCity()) return;
    showPicture(cityImageName(city.uid, city.type, city.cityLevel));
    if (isBigCity(city.type)) setAnchorPoint(kBigCityAnchor);
    if (city.type == static_cast<int>(CityType::Province)) setVisible(true);
    if (city.type == static_cast<int>(CityType::Capital)) setVisible(!warOpen);
}

void GroundTile::refreshWithFieldState(const MemFieldState* state, int currentCityId) {
    const std::string frame = state && state->wid == grid_.wid ? borderImageName(*state, currentCityId) : "";
    if (frame.empty()) {
        if (border_) border_->removeFromParent();
        border_ = nullptr;
        borderFrame_.clear();
        return;
    }
    if (!border_) {
        border_ = create<Sprite>();
        border_->setAnchorPoint({0, 0});
        addChild(border_);
    }
    border_->setFrameName(frame);
    borderFrame_ = frame;
}

void GroundTile::onClick() {
    tap_.run(*this, [this] { trueOnClick(); });
}

void GroundTile::onShowClick() {
    MapTap::flash(*this);
}

void GroundTile::trueOnClick() {
    if (!clickable_) return;
    const Size size = contentSize();
    const Vec2 origin = convertToWorldSpace({size.width * kDialogOrigin.x, size.height * kDialogOrigin.y});
    if (nationalWarOpen() && city_ && city_->type == static_cast<int>(CityType::Capital)) {
        routes::showNationalWarRomaInfo(origin);
        return;
    }
    routes::showTileInfo(grid_, city_ ? &*city_ : nullptr, origin);
}

void GroundTile::onExit() {
    tap_.abandon();
    Sprite::onExit();
}
