/*
 * Draws the held provinces over the world's picture and answers which one a touch hits. init()
 * builds a hidden sprite for each province once; after that only colour, visibility, pins and tags
 * change. prepareShow() asks the server, apply() stores the reply's lists and tags, and toggle()
 * turns one list's provinces on or off. The state of the switches lives in on_ and outlasts the
 * replies, so toggle() may run before the first reply, and apply() then plays the stored switches
 * over the new lists.
 */
#include "features/world/places/PowerMapSprite.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "features/world/places/PlaceRules.h"
#include "protocol/World.h"

using namespace engine;
using place_rules::provincePosition;
namespace World = VTProtocol::World;

namespace {

using Layer = PowerMapSprite::Layer;

constexpr const char* kPicture = "Images/world_powers.png";
// Enlarges the sprites only; their positions are already in points of the overlay.
constexpr float kProvinceScale = 2;
constexpr int kFlashOpacity = 64;
constexpr float kTagFontSize = 18;
constexpr const char* kPin = "map_self_union_pin.png";

struct LayerLook {
    Layer layer;
    Color3 color;
};
/// The colours by who holds a province, in the order that they are laid on: a province in two lists keeps the later.
constexpr LayerLook kLooks[] = {
    {Layer::NpcPower, {106, 106, 106}},         {Layer::MyUnionPower, {28, 105, 233}},
    {Layer::NeutralUnionPower, {234, 186, 39}}, {Layer::FriendUnionPower, {116, 212, 58}},
    {Layer::EnemyUnionPower, {223, 29, 29}},
};
// Reads the first entry of kLooks, so the NPC look has to stay first there or the outlying land
// takes another colour.
constexpr Color3 kNpcColor = kLooks[0].color;

/// Outlying land of the realm's own, with no id, shown with the NPC layer.
struct Outlying {
    const char* frame;
    // In points of the overlay, not in tiles: no province id exists from which provincePosition()
    // could work it out.
    Vec2 position;
};
constexpr Outlying kOutlying[] = {{"map_shire_npc1.png", {160, 938}}, {"map_shire_npc2.png", {868, 56}}};

}  // namespace

// ---- A province

PowerSprite::PowerSprite(int provinceId) : id_(provinceId) {
    setFrameName("map_shire_" + std::to_string(provinceId) + ".png");
}

// The rectangle is tested first, so that the picture's alpha is read only for points inside it.
// The point goes through node space because the sprite is scaled, while the alpha belongs to the
// unscaled picture.
bool PowerSprite::isTouched(Vec2 world) const {
    return containsWorldPoint(world) && alphaAt(convertToNodeSpace(world)) > 0;
}

// ---- The overlay

PowerMapSprite::PowerMapSprite() {
    // Loaded in the constructor because init() already makes sprites by frame name; the destructor
    // gives the sheet back.
    Director::get().spriteFrames().loadSheet(kSheet);
}

PowerMapSprite::~PowerMapSprite() {
    Director::get().spriteFrames().unloadSheet(kSheet);
}

bool PowerMapSprite::init() {
    if (!GameNode::init()) return false;
    batch_ = create<BatchNode>(kPicture);
    addChild(batch_);
    for (const int id : place_rules::provincesWithArt()) {
        auto* sprite = create<PowerSprite>(id);
        sprite->setPosition(provincePosition(id));
        sprite->setScale(kProvinceScale);
        sprite->setVisible(false);
        batch_->addChild(sprite);
        provinces_[id] = sprite;
    }
    for (const Outlying& land : kOutlying) {
        auto* sprite = Sprite::withFrameName(land.frame);
        sprite->setPosition(land.position);
        sprite->setScale(kProvinceScale);
        sprite->setColor(kNpcColor);
        sprite->setVisible(false);
        batch_->addChild(sprite);
        outlying_.push_back(sprite);
    }
    return true;
}

void PowerMapSprite::prepareShow() {
    // The switches in on_ stay as they are, so the reply brings back just the provinces whose
    // layer is on.
    for (const auto& [id, sprite] : provinces_) sprite->setVisible(false);
    request(World::GetUnionPowersRequest{}, [this](const World::GetUnionPowersResponse& reply) { apply(reply); });
}

void PowerMapSprite::apply(const World::GetUnionPowersResponse& reply) {
    lists_ = {
        {Layer::MyUnionPosition, reply.myUnionPositionList},   {Layer::NpcPower, reply.npcPowerList},
        {Layer::MyUnionPower, reply.myUnionPowerList},         {Layer::NeutralUnionPower, reply.noramlUnionPowerList},
        {Layer::FriendUnionPower, reply.friendUnionPowerList}, {Layer::EnemyUnionPower, reply.enemyUnionPowerList}};
    tags_ = reply.cid2UnionTag;
    // Pins are made anew for each reply, since their number follows the list. The old ones leave
    // the batch before their pointers are dropped.
    for (Sprite* pin : pins_) pin->removeFromParent();
    pins_.clear();
    for (const int city : reply.myUnionPositionList) {
        auto* pin = Sprite::withFrameName(kPin);
        pin->setPosition(provincePosition(city));
        pin->setVisible(isOn(Layer::MyUnionPosition));
        batch_->addChild(pin);
        pins_.push_back(pin);
    }
    // Colours are laid on whether or not the layer is on, so a later switch only has to show the
    // sprite. An id in both the NPC and the enemy list is painted grey first and ends as {223, 29,
    // 29}.
    for (const LayerLook& look : kLooks) {
        for (const int id : idsOf(look.layer)) {
            if (const auto found = provinces_.find(id); found != provinces_.end()) found->second->setColor(look.color);
        }
    }
    // Same order as the colours: for a province in two lists, the later layer's switch also has
    // the last word on whether it shows.
    for (const Layer layer : {Layer::MyUnionPosition, Layer::NpcPower, Layer::MyUnionPower, Layer::NeutralUnionPower,
                              Layer::FriendUnionPower, Layer::EnemyUnionPower}) {
        toggle(layer, isOn(layer));
    }
}

const std::vector<int>& PowerMapSprite::idsOf(Layer layer) const {
    // A lasting empty list, so that a reference can be returned even before the first reply has
    // filled lists_.
    static const std::vector<int> kNone;
    const auto found = lists_.find(layer);
    return found == lists_.end() ? kNone : found->second;
}

void PowerMapSprite::toggle(Layer layer, bool on) {
    on_[static_cast<std::size_t>(layer)] = on;
    if (layer == Layer::MyUnionPosition) {
        for (Sprite* pin : pins_) pin->setVisible(on);
        return;
    }
    if (layer == Layer::NpcPower) {
        // This land is in no list of the server's, so it follows the switch directly, even before
        // any reply.
        for (Sprite* land : outlying_) land->setVisible(on);
    }
    for (const int id : idsOf(layer)) setPowerSpriteVisible(id, on);
}

void PowerMapSprite::setPowerSpriteVisible(int id, bool shown) {
    // Provinces without a picture are not on the overview at all.
    const auto found = provinces_.find(id);
    if (found == provinces_.end()) return;
    found->second->setVisible(shown);
    setPowerTagLabelVisible(id, shown);
}

void PowerMapSprite::setPowerTagLabelVisible(int id, bool shown) {
    const auto label = tagLabels_.find(id);
    if (!shown) {
        if (label != tagLabels_.end()) {
            label->second->removeFromParent();
            // The pointer leaves the map together with the node, so tagLabel() gives null for a
            // hidden province and a later showing makes a new label.
            tagLabels_.erase(label);
        }
        return;
    }
    const auto tag = tags_.find(id);
    // Showing twice must not stack two labels, and a province without a tag, or with an empty one,
    // stays bare.
    if (label != tagLabels_.end() || tag == tags_.end() || tag->second.empty() || !provinces_.contains(id)) return;
    auto* text = create<Label>(tag->second, kTagFontSize);
    text->setColor(kWhite);
    text->setPosition(provincePosition(id));
    // Added to the overlay and not to the batch, with order 1 to lie above the provinces.
    addChild(text, 1);
    tagLabels_[id] = text;
}

int PowerMapSprite::getTouchedPowerCityId(Vec2 world) const {
    // The map runs by rising id, so where two shown provinces both have paint under the finger,
    // the smaller id wins.
    for (const auto& [id, sprite] : provinces_) {
        if (sprite->isVisible() && sprite->isTouched(world)) return id;
    }
    return 0;
}

void PowerMapSprite::flashPowerSprite(int id) {
    for (const auto& [each, sprite] : provinces_) {
        // Every province is reset, not just the last one flashed, so moving from one to another
        // needs no stopFlash() between. The chosen one drops to 64 of 255, the others return to
        // full.
        sprite->stopAllActions();
        sprite->setOpacity(each == id ? kFlashOpacity : 255);
    }
}

void PowerMapSprite::stopFlash() {
    // 0 is the id that stands for no province, so none is dimmed and all go back to full opacity.
    flashPowerSprite(0);
}

const PowerSprite* PowerMapSprite::province(int id) const {
    const auto found = provinces_.find(id);
    return found == provinces_.end() ? nullptr : found->second;
}

const Label* PowerMapSprite::tagLabel(int id) const {
    const auto found = tagLabels_.find(id);
    return found == tagLabels_.end() ? nullptr : found->second;
}
