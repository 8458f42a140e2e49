#pragma once

/// The codes of chat, friends and mail on the wire. A value read from the server may be none of those named here.

/// What a call for reinforcement asks the alliance for.
enum class ReinforcementNeed { Resources = 0, Troops = 1 };

/// The list to which a player is added: friends, or the black list.
enum class FriendListType { Friends = 0, BlackList = 1 };
