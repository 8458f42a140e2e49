#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Label.h"
#include "support/game/HandlerTest.h"

/// What the alliance's screen tests read off a widget tree.
class AllianceTest : public HandlerTest {
protected:
};
