#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/Exchange.h"

/// What the donation list decides from plain values.
namespace donation {

/// The level of a task that empties the whole list once no donation is left.
inline constexpr int kLowestGroup = 0;

/// The tasks on show, from a list as dealt: the undone ones by kind, and within a kind by id. With no donation left,
/// a list that holds a task of the lowest level shows nothing.
std::vector<MemDonation> shownTasks(const std::vector<MemDonation>& dealt, int remaining);

/// Takes a donated task off the list; the whole list goes when, with no donation left, a task of the lowest level is
/// met before it.
void removeDonated(std::vector<MemDonation>& tasks, int donationId, int remaining);

/// The box that holds a jewel, or nothing for goods that no box holds.
std::optional<int> boxForJewel(int gid);

/// The city's stock of a donation's resource (1 food ... 5 gold), or nothing for another code.
std::optional<int> cityStock(int type);

/// What a donation asks for: a kind's first entry, with the id the owner request names.
struct Need {
    int typeId = 0;
    int count = 0;
};
Need needOf(const MemDonation& donation);

}  // namespace donation
