#pragma once

/// The codes of events and rewards on the wire. A value read from the server may be none of those named here.

/// The red packets' ranking: of those who shared them, or of those who received them.
enum class RankType { Share = 0, Receive = 1 };
