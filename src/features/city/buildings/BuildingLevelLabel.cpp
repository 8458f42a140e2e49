/*
 * Draws a building's level as a badge with digits, and beside it a name plate that opens and folds
 * with the badge's size on screen. Given a label layer, the parts are added there and not under
 * the label, so the setters and removeFromParent pass position, scale, visibility and removal on
 * by hand. A timer runs checkNameSpan, which moves the plate from Closed through Moving to Open
 * and back. The setters use the badge, plate and name unchecked, so init must come first.
 */
#include "features/city/buildings/BuildingLevelLabel.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "ui/widgets/Tweens.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr std::string_view kBadgeFrame = "common_badge_blue.png";
constexpr std::string_view kPlateFrame = "common_arrow_bg.png";
constexpr float kBadgeScale = 0.75f;
constexpr int kBadgeZ = 1;
/// The plate's left end lies beneath the badge and stretches with its middle, and the picture is as tall as an open
/// plate of one line of the name: such a plate is drawn as two quads, its middle and its point.
constexpr Rect kPlateMiddle{0, 5, 123, 32};
constexpr Size kClosedPlate{16, 33};
// Also flattens the name, which takes over the plate's scale in placeName.
constexpr float kPlateScaleY = 0.9f;
constexpr Size kPlatePadding{66, 12};
/// The width that a closing plate shrinks to.
constexpr float kFoldedWidth = 10;
constexpr Vec2 kPlateOffset{3, 0};
constexpr float kNameSeconds = 1;
constexpr float kNameFadeOutSeconds = 1.2f;
constexpr float kNameCheckSeconds = 0.2f;
constexpr float kPopSeconds = 0.37f;
constexpr float kPopScale = 1.3f;
constexpr float kNameFontSize = 24;

}  // namespace

// The charset must list the characters in the order of their cells in the picture. setChar then
// narrows the sprite from the whole strip to one cell.
SingleCharSprite::SingleCharSprite(std::string_view charset, std::string_view frameName, int charWidth, int charHeight,
                                   char initial)
    : Sprite(Director::get().spriteFrames().frame(frameName)),
      charset_(charset),
      charWidth_(charWidth),
      charHeight_(charHeight) {
    setChar(initial);
}

// The cell's index is the character's place in the charset: with "0123456789" and cells 10 wide,
// '3' starts at x 30. A character not in the charset shows the first cell.
void SingleCharSprite::setChar(char ch) {
    const std::size_t found = charset_.find(ch);
    const int index = found == std::string::npos ? 0 : static_cast<int>(found);
    setTextureRect(Rect(index * charWidth_, 0, charWidth_, charHeight_));
}

BuildingLevelLabel::BuildingLevelLabel(CityGroundOtherNode* labelLayer) : labelLayer_(labelLayer) {}

BuildingLevelLabel::~BuildingLevelLabel() = default;

bool BuildingLevelLabel::init() {
    badge_ = Sprite::withFrameName(kBadgeFrame);
    // Keeps badge_ usable without null checks; checkNameSpan returns early while the badge has no
    // width.
    if (!badge_) badge_ = create<Sprite>();
    badge_->setAnchorPoint({0.5f, 0.5f});
    badge_->setScale(kBadgeScale);
    if (labelLayer_) labelLayer_->addLevelBack(badge_);
    badge_->setZOrder(kBadgeZ);

    plate_ = create<NineSlice>();
    plate_->setFrame(Director::get().spriteFrames().frame(kPlateFrame));
    plate_->setCapInsets(kPlateMiddle);
    // Anchored at its left end, so that the plate grows to the right, away from the badge.
    plate_->setAnchorPoint({0, 0.5f});
    plate_->setContentSize(kClosedPlate);

    TextFormat format;
    format.fontName = "Arial";
    format.fontSize = kNameFontSize;
    // The text stands in until setName is called, and starts transparent for showName to fade in.
    nameText_ = create<TextNode>("asd", format);
    nameText_->setOpacity(0);
    if (labelLayer_) {
        labelLayer_->addNamePlate(plate_);
        labelLayer_->addName(nameText_);
    } else {
        addChild(plate_);
        addChild(nameText_);
    }
    showPlate(false);
    placeName();

    schedule("checkNameSpan", kNameCheckSeconds, [this](float dt) { checkNameSpan(dt); });
    // Brings the parts, newly made, in line with the two visibility flags.
    checkVisible();
    return true;
}

// Reuses the digit sprites and adds or removes only the difference in length: going from 9 to 10
// adds one.
void BuildingLevelLabel::setLevel(int level) {
    const std::string text = StringUtil::intToString(level);
    while (digits_.size() > text.size()) {
        digits_.back()->removeFromParent();
        digits_.pop_back();
    }
    while (digits_.size() < text.size()) {
        auto* digit = create<SingleCharSprite>(kDigits, kDigitsFrame, kDigitWidth, kDigitHeight, '0');
        // setVisible reaches only the digits that exist when it is called, so a new one has to
        // take the current state.
        digit->setVisible(isVisible());
        if (labelLayer_) labelLayer_->addLevelLebel(digit);
        digits_.emplace_back(digit);
    }
    for (std::size_t index = 0; index < text.size(); ++index) digits_[index]->setChar(text[index]);
    // The row's width may have changed, so it is centred again.
    setLevelScale(levelScale_);
}

// Only an open plate is refitted at once. A closed one needs nothing, since showName measures the
// text when it opens.
void BuildingLevelLabel::setName(std::string_view name) {
    nameText_->setText(name);
    if (nameState_ == NameState::Open) fitPlate();
}

// A text of 100 by 28 gives a plate of 166 by 40.
Size BuildingLevelLabel::openPlateSize() const {
    const Size text = nameText_->textSize();
    return {text.width + kPlatePadding.width, text.height + kPlatePadding.height};
}

void BuildingLevelLabel::fitPlate() {
    const Size size = openPlateSize();
    plate_->setContentSize(size);
    nameAlong_ = size.width / 2;
    placeName();
}

// nameAlong_ is the unscaled distance from the plate's left end to its middle. With the label at
// (200, 100), scale 1 and a plate 166 wide, the plate stands at (203, 100) and the name at (286,
// 100).
void BuildingLevelLabel::placeName() {
    // On the label layer the plate and the name stand where they would as the label's children.
    const Vec2 origin = labelLayer_ ? position() : Vec2{};
    // As children of the label, the parts already get its position and scale, so neither may be
    // applied twice.
    const Vec2 scale = labelLayer_ ? Vec2{scaleX(), scaleY()} : Vec2{1, 1};
    plate_->setPosition(origin + Vec2{kPlateOffset.x * scale.x, kPlateOffset.y * scale.y});
    plate_->setScaleX(scale.x);
    plate_->setScaleY(scale.y * kPlateScaleY);
    // The plate is anchored at the middle of its left end, and the name sits in its middle.
    nameText_->setPosition(plate_->position() + Vec2{nameAlong_ * plate_->scaleX(), 0});
    nameText_->setScaleX(plate_->scaleX());
    nameText_->setScaleY(plate_->scaleY());
}

// plateShown_ keeps the wish apart from the label's own visibility, so setVisible can restore the
// plate when the label returns.
void BuildingLevelLabel::showPlate(bool shown) {
    plateShown_ = shown;
    plate_->setVisible(shown && isVisible());
    nameText_->setVisible(shown && isVisible());
}

void BuildingLevelLabel::setPosition(Vec2 position) {
    Node::setPosition(position);
    badge_->setPosition(position);
    // The digits are laid out around the label's position and must be placed anew.
    setLevelScale(levelScale_);
    placeName();
}

void BuildingLevelLabel::setScaleX(float scale) {
    Node::setScaleX(scale);
    badge_->setScaleX(kBadgeScale * scale);
    setLevelScale(levelScale_);
    placeName();
}

void BuildingLevelLabel::setScaleY(float scale) {
    Node::setScaleY(scale);
    badge_->setScaleY(kBadgeScale * scale);
    setLevelScale(levelScale_);
    placeName();
}

void BuildingLevelLabel::setScale(float scale) {
    Node::setScaleY(scale);
    badge_->setScaleY(kBadgeScale * scale);
    for (const auto& digit : digits_) digit->setScale(0);
    placeName();
}

// Scales the digits and sets them in a row centred on the label. The first pass finds the total
// width, which the second needs for its left edge: two digits 10 wide at x 100 start at 90 and
// stand at 95 and 105. The scale is remembered so that later moves can repeat the layout.
void BuildingLevelLabel::setLevelScale(float scale) {
    levelScale_ = scale;
    float total = 0;
    for (const auto& digit : digits_) {
        digit->setScale(scale * scaleX());
        total += digit->getRealWidth();
    }
    float left = position().x - total / 2;
    for (const auto& digit : digits_) {
        const float width = digit->getRealWidth();
        digit->setPosition({left + width / 2, position().y});
        left += width;
    }
}

void BuildingLevelLabel::setVisible(bool visible) {
    Node::setVisible(visible);
    badge_->setVisible(visible);
    for (const auto& digit : digits_) digit->setVisible(visible);
    // Goes through showPlate, so a folded plate stays hidden when the label appears.
    showPlate(plateShown_);
}

void BuildingLevelLabel::toggleEnable(bool enabled) {
    enabled_ = enabled;
    checkVisible();
}

void BuildingLevelLabel::toggleShowable(bool showable) {
    showable_ = showable;
    checkVisible();
}

// Both flags must hold; either one alone hides the label.
void BuildingLevelLabel::checkVisible() {
    setVisible(enabled_ && showable_);
}

// Acts at once on an open plate; the callback that ends an opening reads the setting again.
void BuildingLevelLabel::setSettingShowName(bool show) {
    settingShowName_ = show;
    showPlate(nameState_ == NameState::Open && show);
}

// Two steps of 0.37 seconds each, 0.74 in all. They work through setLevelScale, so the digits pop
// and the badge keeps its size.
void BuildingLevelLabel::runUpgradeEffect() {
    setLevelScale(0);
    runAction(sequence(create<BuildingLevelScaleAction>(kPopSeconds, kPopScale),
                       create<BuildingLevelScaleAction>(kPopSeconds, kLevelScale)));
}

// Compares the badge's width on screen with its own: 40 wide and covering 30.6 gives 30 / 40 =
// 0.75, as the difference is cut to a whole number. While the plate is Moving neither branch
// applies, so a running change is not interrupted from here.
void BuildingLevelLabel::checkNameSpan(float dt) {
    sinceNameChange_ += dt;
    const float width = badge_->contentSize().width;
    if (width <= 0) return;
    const float left = badge_->convertToWorldSpace({0, 0}).x;
    const float right = badge_->convertToWorldSpace({width, 0}).x;
    const float onScreen = static_cast<float>(std::abs(static_cast<int>(right - left))) / width;
    // Sets a least time between two changes, counted from the start of the last one.
    if (sinceNameChange_ < kNameChangeSeconds) return;
    if (onScreen > kShowNameScale && nameState_ == NameState::Closed) {
        showName();
        sinceNameChange_ = 0;
    } else if (onScreen < kHideNameScale && nameState_ == NameState::Open) {
        hideName();
        sinceNameChange_ = 0;
    }
}

void BuildingLevelLabel::showName() {
    plate_->setAnchorPoint({0, 0.5f});
    nameState_ = NameState::Moving;
    const Size size = openPlateSize();
    // Uses the final width at once, so the name fades in at its final place while the plate grows
    // towards it.
    nameAlong_ = size.width / 2;
    placeName();
    nameText_->stopAllActions();
    nameText_->runAction(fadeIn(kNameSeconds));
    // With the setting off the plate still goes through its states unseen, so turning it on later
    // can show an open plate directly.
    showPlate(settingShowName_);
    plate_->stopAllActions();
    // The callback holds a plain `this`, so this action must not outlive the label.
    plate_->runAction(
        sequence(create<ChangeContentSizeAction>(kNameSeconds, Size{kFoldedWidth, plate_->contentSize().height}, size),
                 call([this] {
                     nameState_ = NameState::Open;
                     showPlate(settingShowName_);
                 })));
}

void BuildingLevelLabel::hideName() {
    plate_->setAnchorPoint({0, 0.5f});
    nameState_ = NameState::Moving;
    nameText_->stopAllActions();
    nameText_->runAction(fadeOut(kNameFadeOutSeconds));
    // Folds from the present width and keeps the height, so the next opening starts at that
    // height.
    const Size from = plate_->contentSize();
    plate_->stopAllActions();
    plate_->runAction(
        sequence(create<ChangeContentSizeAction>(kNameSeconds, from, Size{kFoldedWidth, from.height}), call([this] {
                     nameState_ = NameState::Closed;
                     showPlate(false);
                 })));
}

// Takes the parts off the label layer, where they would otherwise remain. The label itself goes
// last, since that could drop the last reference to it.
void BuildingLevelLabel::removeFromParent(bool cleanup) {
    badge_->removeFromParent(cleanup);
    plate_->removeFromParent(cleanup);
    nameText_->removeFromParent(cleanup);
    for (const auto& digit : digits_) digit->removeFromParent(cleanup);
    digits_.clear();
    Node::removeFromParent(cleanup);
}

void BuildingLevelScaleAction::startWithTarget(Node* target) {
    start_ = target ? target->scaleX() : 0;
}

// Moves evenly from start to end: from 1 to 1.3, t 0.5 gives 1.15. At t 1 the end value is used as
// it is, free of rounding, and a target of another type is left alone.
void BuildingLevelScaleAction::update(float t) {
    if (auto* label = dynamic_cast<BuildingLevelLabel*>(target()))
        label->setLevelScale(t == 1 ? end_ : start_ + (end_ - start_) * t);
}
