#pragma once

#include "engine/widgets/Widget.h"

/// A login that fails on a server newly chosen must not leave the player at its closed gate: beside "Try Again", the
/// dialog offers the last server that let him in. Elsewhere the second button is put away and the first centred.
void offerLastServer(const engine::Widget& dialog, engine::Widget& retry, engine::Widget& lastServer);
