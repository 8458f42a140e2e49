#pragma once

/// The codes of events and rewards on the wire. A value read from the server may be none of those named here.

/// The side of the red packets' ranking: those who sent them, or those who received them.
enum class PacketRankSide { Senders = 0, Receivers = 1 };
