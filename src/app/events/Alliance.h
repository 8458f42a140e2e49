#pragma once

#include <cstdint>

#include "app/events/BusEvent.h"

/// The events of the alliance. Values are lent for the call only, and a pointer may be null.
namespace LogicTriggerEvent {

using UnionFlagChanged = BusEvent<81, void(int unionId, int flagId)>;
using UnionApplicationWithdrawn = BusEvent<121, void(int unionId)>;
using UnionApplicationSent = BusEvent<122, void(int unionId)>;
using UnionLeaderChosen = BusEvent<123>;
using UnionLeaderChanged = BusEvent<124>;
using UnionApplicationsChanged = BusEvent<173>;
/// The count of the alliance's requests for help that the player can answer has moved.
using UnionHelpCountChanged = BusEvent<343>;
/// The player's part in the alliance moved: `handlers::setUnionPosition`.
using UnionPositionChanged = BusEvent<354>;
/// Whether the player has ever been in an alliance moved: `handlers::setHasUnionOnce`.
using HasUnionOnceChanged = BusEvent<355>;
/// The player changed something that the alliance's hall shows (its leader, a text, a setting, an applicant, a tie),
/// so the hall asks for it again.
using UnionHallOutdated = BusEvent<332>;
using UnionInfoLoaded = BusEvent<187, void(int giftCount, int64_t minGiftTime)>;

}  // namespace LogicTriggerEvent
