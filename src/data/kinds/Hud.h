#pragma once

/// The codes of the main screen's bars on the wire. A value read from the server may be none of those named here.

/// The news of the scrolling bar: the realm's, or the player's own.
enum class NewsType { General = 0, Own = 1 };
