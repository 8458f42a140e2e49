/*
 * Keeps one sprite showing where a city lies from the middle of the view. prepareShow() must come
 * first, since it derives the inner rectangle and the corner angles that pointTo() reads.
 * pointTo() picks the edge in the city's direction and tests whether the city lies beyond it: if
 * so the sprite becomes an arrow on that edge with a distance label, otherwise a bobbing marker
 * above the city. The touch test uses the direction and state left by the latest pointTo().
 */
#include "features/world/CurrentCityArrow.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/text/TextNode.h"
#include "ui/GraphicsUtil.h"

using namespace engine;

namespace {

constexpr float kLabelSize = 28;
constexpr float kLabelGap = 7;
constexpr Vec2 kMarkerLift{0, 60};
constexpr Vec2 kBob{0, 40};
constexpr float kBobSeconds = 0.5f;
constexpr int kBobTag = 1;
/// The touch area of the edge arrow: a pentagon about it.
constexpr float kTouchReach = 115;
constexpr float kTouchTurn = 18;

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// Each segment must have the other's ends strictly on opposite sides. An end exactly on the other
// line gives 0, which counts as no crossing.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) { return cross(to - from, point - from); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Call only for segments that cross, as parallel ones would divide by zero. From (0, 0) to (200,
// 0) against an upright edge at x = 100, t is 0.5 and the result (100, 0).
Vec2 crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 r = b - a;
    const Vec2 s = d - c;
    const float t = cross(c - a, s) / cross(r, s);
    return a + r * t;
}

}  // namespace

bool CurrentCityArrow::init() {
    if (!Node::init()) return false;
    arrow_ = Sprite::withFrameName("world_direction_arrow.png");
    if (!arrow_) arrow_ = create<Sprite>();
    addChild(arrow_, 0);
    label_ = create<TextNode>("", TextFormat{.fontSize = kLabelSize, .style = FontStyle::Shadow});
    label_->setAnchorPoint({0, 0.5f});
    label_->setRotation(90);
    arrow_->addChild(label_, 2);
    return true;
}

void CurrentCityArrow::prepareShow(const Rect& view) {
    // The insets are 80 on the left, 90 below, 159 - 80 = 79 on the right and 225 - 90 = 135
    // above.
    inner_ = {view.x + 80, view.y + 90, view.width - 159, view.height - 225};
    // Top right, top left, bottom left, bottom right: the angles must rise in this order for the
    // range tests in pointTo().
    const Vec2 corners[] = {{inner_.x + inner_.width, inner_.y + inner_.height},
                            {inner_.x, inner_.y + inner_.height},
                            {inner_.x, inner_.y},
                            {inner_.x + inner_.width, inner_.y}};
    for (std::size_t i = 0; i < std::size(corners); ++i)
        cornerAngles_[i] = GraphicsUtil::calculateAngle({}, corners[i]);
}

float CurrentCityArrow::labelHeightFor(int distance) {
    return distance < 10 ? 77 : distance < 100 ? 70 : 60;
}

void CurrentCityArrow::pointTo(Vec2 offset, int distance, float layerScale) {
    direction_ = GraphicsUtil::calculateAngle({}, offset);
    label_->setText(fmt::format("{}km", distance));
    arrow_->setRotation(90 - direction_);

    // The edge of the inner rectangle that the direction points through.
    const Vec2 topRight{inner_.x + inner_.width, inner_.y + inner_.height};
    const Vec2 topLeft{inner_.x, inner_.y + inner_.height};
    const Vec2 bottomLeft{inner_.x, inner_.y};
    const Vec2 bottomRight{inner_.x + inner_.width, inner_.y};
    // The right edge is the default because its directions run through 0: from the last corner
    // angle up, and below the first, which no single range covers.
    std::pair<Vec2, Vec2> edge{bottomRight, topRight};
    if (direction_ >= cornerAngles_[0] && direction_ < cornerAngles_[1]) {
        edge = {topRight, topLeft};
    } else if (direction_ >= cornerAngles_[1] && direction_ < cornerAngles_[2]) {
        edge = {topLeft, bottomLeft};
    } else if (direction_ >= cornerAngles_[2] && direction_ < cornerAngles_[3]) {
        edge = {bottomLeft, bottomRight};
    }
    placeLabel(distance, edge.first.y == edge.second.y);
    // The line to a city short of the edge, or exactly on it, does not cross, so that city counts
    // as in sight.
    atEdge_ = segmentsCross({}, offset, edge.first, edge.second);
    if (atEdge_) {
        arrow_->setFrameName("world_direction_arrow.png");
        setPosition(crossing({}, offset, edge.first, edge.second));
        label_->setVisible(true);
        // The bob may stop halfway, so the arrow's offset is cleared below as well. Resetting
        // bobbing_ lets the bob start again when the city comes back into sight.
        arrow_->stopActionByTag(kBobTag);
        bobbing_ = false;
        arrow_->setPosition({});
        arrow_->setScale(1);
        return;
    }
    arrow_->setFrameName("world_mycity_arrow.png");
    setPosition(offset + kMarkerLift);
    label_->setVisible(false);
    arrow_->setRotation(180);
    arrow_->setScale(layerScale);
    // Starts the bob once per stay in sight. pointTo() may be called repeatedly, and a second bob
    // would add its movement to the first.
    if (!bobbing_) {
        bobbing_ = true;
        arrow_->runAction(repeatForever(sequence(easeExponentialInOut(moveBy(kBobSeconds, kBob)),
                                                 easeExponentialInOut(moveBy(kBobSeconds, -kBob)))),
                          kBobTag);
    }
}

bool CurrentCityArrow::getIsTouchArrowByPoint(Vec2 touch, Vec2 p) const {
    if (!atEdge_) return false;
    const float a = (direction_ + kTouchTurn) / kDegrees;
    const Vec2 quad[] = {p + Vec2{std::cos(a), std::sin(a)} * kTouchReach,
                         p + Vec2{std::cos(a + 2.512f), std::sin(a + 2.512f)} * kTouchReach,
                         p - Vec2{std::cos(a), std::sin(a)} * kTouchReach,
                         p + Vec2{std::cos(0.628f - a), -std::sin(0.628f - a)} * kTouchReach};
    return GraphicsUtil::isInPolygon(touch, quad);
}

void CurrentCityArrow::placeLabel(int distance, bool acrossTopOrBottom) {
    const Size arrowSize = arrow_->contentSize();
    const bool rightward = direction_ <= 90 || direction_ >= 270;
    label_->setRotation(rightward ? 270 : 90);
    // Beyond the tip the label would run under the bars above and below the map; there it stands behind the arrow,
    // towards the middle of the view, and reads the same way.
    const float along = labelHeightFor(distance) * (acrossTopOrBottom ? -1.0f : 1.0f);
    label_->setPosition({kLabelGap + arrowSize.width / 2, along});
    // Turning the label by 180 degrees swaps its ends, so the anchor swaps too: heading right
    // gives 0 on a side edge and 1 on the top or bottom edge, and heading left is the reverse.
    label_->setAnchorPoint({rightward != acrossTopOrBottom ? 0.0f : 1.0f, 0.5f});
}

std::string CurrentCityArrow::distanceText() const {
    return std::string(label_->text());
}

float CurrentCityArrow::labelY() const {
    return label_->position().y;
}
