#pragma once

#include <functional>

#include "engine/widgets/Widget.h"
#include "ui/widgets/SpineButton.h"

namespace nationalWar {

/// The war ranking's animated button, "btn_rank", filling `place` and playing in a loop; a tap calls `onTap`.
SpineButton* addRankingButton(engine::Widget& place, std::function<void()> onTap);

}  // namespace nationalWar
