#include "ui/widgets/faces/BuildingFace.h"

#include <algorithm>
#include <string>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "ui/BuildingFrames.h"
#include "ui/widgets/faces/FaceBase.h"
#include "util/LookUp.h"

using namespace engine;

namespace {

/// Where the building stands in its picture, most of which is clear: its box and centre, from the lower left. Where
/// tents, fences or yards reach out beside the building, the box takes in all that is drawn, so that none of it
/// spills out of the face.
struct Outline {
    Size box;
    Vec2 centre;
};

struct Framing {
    Outline plain;
    Outline grand;
    /// The width of the picture that the outlines were measured in.
    float referenceWidth = 0;
};

constexpr std::pair<BuildingKind, Framing> kFramings[] = {
    {BuildingKind::Farmland, {{{300, 178}, {150, 89}}, {{300, 197}, {150, 98}}, 300}},
    {BuildingKind::LumberMill, {{{300, 170}, {150, 91}}, {{300, 175}, {150, 92}}, 300}},
    {BuildingKind::Quarry, {{{300, 185}, {150, 92}}, {{300, 204}, {150, 102}}, 300}},
    {BuildingKind::IronMine, {{{300, 204}, {150, 102}}, {{300, 210}, {150, 105}}, 300}},
    {BuildingKind::House, {{{273, 145}, {160, 85}}, {{265, 173}, {153, 93}}, 300}},
    {BuildingKind::Government, {{{593, 357}, {426, 232}}, {{610, 442}, {434, 280}}, 780}},
    {BuildingKind::College, {{{290, 212}, {150, 108}}, {{277, 226}, {148, 121}}, 300}},
    {BuildingKind::SchoolField, {{{292, 239}, {150, 119.5f}}, {{293, 257}, {150.5f, 128.5f}}, 300}},
    {BuildingKind::Barrack, {{{292, 215}, {150, 107.5f}}, {{292, 237}, {150, 118.5f}}, 300}},
    {BuildingKind::Hotel, {{{292, 197}, {150, 98.5f}}, {{293, 205}, {150.5f, 102.5f}}, 300}},
    {BuildingKind::Office, {{{267, 194}, {155, 100}}, {{300, 202}, {150, 101}}, 300}},
    {BuildingKind::HongluTemple, {{{300, 209}, {150, 104}}, {{300, 254}, {150, 127}}, 300}},
    {BuildingKind::Market, {{{279, 175}, {154, 100}}, {{288, 197}, {152, 104}}, 300}},
    {BuildingKind::BlackSmith, {{{282, 186}, {155, 95}}, {{279, 221}, {152, 113}}, 300}},
    {BuildingKind::WarHouse, {{{282, 193}, {150, 100}}, {{290, 200}, {150, 105}}, 300}},
    {BuildingKind::Stable, {{{300, 178}, {150, 94}}, {{300, 190}, {150, 100}}, 300}},
    {BuildingKind::Barn, {{{273, 183}, {155, 92}}, {{281, 205}, {152, 103}}, 300}},
    {BuildingKind::Inn, {{{273, 208}, {155, 111}}, {{278, 221}, {150, 117}}, 300}},
    {BuildingKind::Tower, {{{244, 236}, {150, 129}}, {{250, 253}, {150, 130}}, 300}},
    {BuildingKind::Wall, {{{180, 136}, {90, 68}}, {{180, 136}, {90, 68}}, 180}},
};

/// The full-size pictures of the buildings that the city draws smaller, named by their frames.
constexpr std::string_view kFullPictures = "Images/building_faces/";
constexpr std::string_view kWallGate = "inbuilding_wall_icon.png";
/// A face shows the city's own frame up to this much larger than the city draws it.
constexpr float kMagnifiedAtMost = 1.05f;

const char* sheetOf(BuildingKind kind) {
    return kind <= BuildingKind::IronMine ? "Images/city_buildings_out.plist" : "Images/city_buildings.plist";
}

}  // namespace

bool BuildingFace::init() {
    image_ = create<ImageView>();
    addChild(image_);
    return Layout::init();
}

void BuildingFace::refresh(BuildingKind kind, int level) {
    image_->setVisible(kind > BuildingKind::None);
    if (!image_->isVisible()) return;
    kind_ = kind > BuildingKind::Wall ? BuildingKind::House : kind;
    level_ = level;
    if (kind_ == BuildingKind::Wall) {
        // Only the windows show the wall's gate: a picture of its own, all of which it draws.
        frameName_ = fullPicture_ = std::string(kFullPictures).append(kWallGate);
        showsFull_ = true;
        image_->loadTexture(fullPicture_);
        const Size picture = image_->size();
        frameResolution_ = picture.width > 0 ? picture.width / lookUp(kFramings, kind_).referenceWidth : 1;
        drawn_ = Rect({0, 0}, picture * (1 / frameResolution_));
        layoutRenderers();
        return;
    }
    // Dialogs show buildings also where no city has loaded them.
    Director::get().spriteFrames().loadSheet(sheetOf(kind_));
    const std::string frameName = buildingFrameName(kind_, level);
    frameName_ = frameName;
    const std::string full = std::string(kFullPictures) + frameName;
    fullPicture_ = Director::get().files().exists(full) ? full : std::string();
    showsFull_ = false;
    image_->loadTexture(frameName);
    const SpriteFrame* frame = Director::get().spriteFrames().frame(frameName);
    frameResolution_ = frame ? frame->size().width / lookUp(kFramings, kind_).referenceWidth : 1;
    drawn_ = frame ? Rect(Vec2{frame->trim().x, frame->size().height - frame->trim().y - frame->keptSize().height} /
                              frameResolution_,
                          frame->keptSize() * (1 / frameResolution_))
                   : Rect();
    layoutRenderers();
}

void BuildingFace::layoutRenderers() {
    Layout::layoutRenderers();
    if (!image_ || image_->size().empty()) return;
    const Framing framing = lookUp(kFramings, kind_);
    const Outline& outline = level_ < kGrandBuildingLevel ? framing.plain : framing.grand;
    // The scale of a pixel of the reference picture, in which the outlines are measured.
    float scale = scaleToFit(outline.box, size());
    const Vec2 centre = outline.centre;
    const float reachX = std::max(centre.x - drawn_.minX(), drawn_.maxX() - centre.x);
    const float reachY = std::max(centre.y - drawn_.minY(), drawn_.maxY() - centre.y);
    if (reachX > 0) scale = std::min(scale, size().width / 2 / reachX);
    if (reachY > 0) scale = std::min(scale, size().height / 2 / reachY);
    const bool full = !fullPicture_.empty() && scale > frameResolution_ * kMagnifiedAtMost;
    if (full != showsFull_) {
        showsFull_ = full;
        image_->loadTexture(full ? fullPicture_ : frameName_);
    }
    const Size picture = image_->size();
    if (picture.empty()) return;
    const float resolution = picture.width / framing.referenceWidth;
    image_->setAnchorPoint({centre.x * resolution / picture.width, centre.y * resolution / picture.height});
    image_->setPosition(localBounds().center());
    image_->setScale(scale / resolution);
}

void BuildingFace::onExit() {
    Layout::onExit();
    // A full-size picture is only for the window: the city's frames are in its sheet.
    if (!fullPicture_.empty() && image_->pictureName() == fullPicture_) Director::get().textures().remove(fullPicture_);
}

void BuildingFace::copyFrom(const Node& source) {
    const auto& face = static_cast<const BuildingFace&>(source);
    kind_ = face.kind_;
    level_ = face.level_;
    drawn_ = face.drawn_;
    frameName_ = face.frameName_;
    fullPicture_ = face.fullPicture_;
    showsFull_ = face.showsFull_;
    frameResolution_ = face.frameResolution_;
    Layout::copyFrom(source);
}
