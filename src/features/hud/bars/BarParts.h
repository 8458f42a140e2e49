#pragma once

/// What the parts of the two top bars share: buttons drawn by skeletons in their holders, the clips they play, the
/// countdown text, and the national war as the stores hold it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/settings/Settings.h"
#include "data/NationalWarUtil.h"
#include "engine/skeleton/SkeletonNode.h"
#include "features/hud/bars/BarRules.h"
#include "ui/GameWidget.h"
#include "ui/widgets/SpineButton.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/SpecialUIUtil.h"
#include "util/TimeUtil.h"

namespace bars {

/// Whether a part of the main screen wears the festival skin: the player chose it, and the part has one.
inline bool isFestive(std::string_view part) {
    return Settings::kSpecialUi.get() >= 1 && SpecialUIUtil::checkUINeedSpecial(part);
}

/// Skeleton buttons go over everything else in their holder.
inline constexpr int kTopZ = 0x7fffffff;

/// The skeletons of the national war's functions, by `nationalFunctionCode`, and the clips of its entry, by
/// `nationalEntryState`.
inline constexpr const char* kNationalFunctionSkeletons[] = {"", "zhaoji", "xiangying", "yuanjun"};
inline constexpr const char* kNationalEntryClips[] = {"", "animation", "animation2", "animation3"};

/// A button drawn by `Animation/<name>`, placed in a holder.
inline SpineButton* addSpine(engine::Widget& holder, std::string_view name, float scale, engine::Vec2 position,
                             int z = kTopZ) {
    auto* button = GameWidget::require<SpineButton>(fmt::format("Animation/{}.json", name),
                                                    fmt::format("Animation/{}.atlas", name), scale);
    button->setPosition(position);
    holder.addChild(button, z);
    return button;
}

/// Plays a clip over and over.
inline void loop(SpineButton* button, std::string_view clip = "animation", int track = 0) {
    if (button) button->skeleton()->setAnimation(track, clip, true);
}

/// Stops a skeleton in its rest pose.
inline void stand(SpineButton* button) {
    if (!button) return;
    button->skeleton()->clearTracks();
    button->skeleton()->setToSetupPose();
}

/// The month card's entry plays its second clip while there is a bought card whose reward is taken today.
inline const char* monthCardClip(bool bought, bool rewardTaken) {
    return bought && rewardTaken ? "animation2" : "animation";
}

/// Hours, minutes and seconds, never below zero.
inline std::string countdown(std::int64_t seconds) {
    return TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(seconds, 0));
}

/// The national war's entry counts down to the war's start, then to its end, and then says that it is over.
inline std::string nationalWarTimeText(const nationalWar::War& war, std::int64_t now) {
    if (now < war.startTime) return TimeUtil::formatTimeSecondsToHMS(secondsUntil(war.startTime));
    if (now < war.endTime) return TimeUtil::formatTimeSecondsToHMS(secondsUntil(war.endTime));
    return tr("sale_super_hero_event_end");
}

}  // namespace bars
