/*
 * Shows the state of the national war and counts down to its next change. Twice a second the
 * server's time and the three war times are turned into a state, a colour and the seconds left,
 * which fill two labels on a box.
 */
#include "features/world/RomaMarker.h"

#include "data/NationalWarDataManager.h"
#include "data/stores/WorldStore.h"
#include "engine/text/TextNode.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr Color3 kCalm{255, 255, 255};
constexpr Color3 kWar{255, 0, 0};
constexpr Vec2 kBoxAt{430, 110};
constexpr Vec2 kStateAt{110, 72};
constexpr Vec2 kCountdownAt{110, 25};
/// From two days on, the wait is told as a duration.
constexpr std::int64_t kLongWait = 172'801;
constexpr float kRefreshSeconds = 0.5f;

TextNode* boxText(Sprite& box, Vec2 at, float size) {
    auto* text = create<TextNode>("", TextFormat{.fontSize = size,
                                                 .style = FontStyle::Shadow,
                                                 .horizontal = HorizontalAlignment::Center,
                                                 .vertical = VerticalAlignment::Center});
    text->setPosition(at);
    box.addChild(text);
    return text;
}

}  // namespace

// A boundary belongs to the phase that begins there: with start 100, end 200 and next start 500,
// second 150 is battle with 50 left, and second 200 is protection with 300 left.
RomaMarker::State RomaMarker::stateAt(std::int64_t now, std::int64_t start, std::int64_t end, std::int64_t nextStart) {
    constexpr const char* kProtect = "national_war_roma_city_state_protect";
    if (now < start) return {kProtect, start - now, kCalm};
    if (now < end) return {"national_war_roma_city_state_battle", end - now, kWar};
    if (now < nextStart) return {kProtect, nextStart - now, kCalm};
    // Past the last known start; the zero makes countdownText choose its coming-soon text.
    return {kProtect, 0, kCalm};
}

std::string RomaMarker::countdownText(std::int64_t remaining) {
    // 172,801 seconds are told as a duration, 172,800 still as hours, minutes and seconds.
    if (remaining >= kLongWait) return TimeUtil::getDurationStringSeconds(remaining);
    if (remaining < 1) return tr("nationalwar_roma_city_coming_soon");
    return TimeUtil::formatTimeSecondsToHMS(remaining);
}

bool RomaMarker::init() {
    if (!Sprite::init()) return false;
    setPicture("KarthaneUI/world_ui/world_groud_roma.png");
    setAnchorPoint({0.5f, 1.0f / 3});
    // updateRomaTime doesn't touch visibility, so the marker stays hidden until its user shows it.
    setVisible(false);
    auto* box = create<Sprite>();
    box->setPicture("KarthaneUI/world_ui/world_groud_roma_title_back.png");
    box->setPosition(kBoxAt);
    addChild(box);
    state_ = boxText(*box, kStateAt, 26);
    countdown_ = boxText(*box, kCountdownAt, 28);
    // Both labels must exist by now, because the callback writes to them without a check. They are
    // empty until its first run.
    schedule("romaTime", kRefreshSeconds, [this](float) { updateRomaTime(); });
    return true;
}

void RomaMarker::updateRomaTime() {
    const NationalWarDataManager& war = worldStore().nationalWar();
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    const State state = stateAt(now, war.startTime, war.endTime, war.nextStartTime);
    state_->setText(tr(state.textKey));
    state_->setColor(state.colour);
    countdown_->setText(countdownText(state.remaining));
    countdown_->setColor(state.colour);
}

// Needs a successful init, which creates the label.
std::string RomaMarker::stateText() const {
    return std::string(state_->text());
}

std::string RomaMarker::countdown() const {
    return std::string(countdown_->text());
}
