#pragma once

#include "engine/text/TextNode.h"

/// A text that stays on whole pixels wherever it is placed, which the engine's own text does when it draws.
using SharpLabelTTF = engine::TextNode;
