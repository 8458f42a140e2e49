/*
 * Decides which donations are listed and in what order, what each one asks for, and how much of a
 * resource the city holds. The list functions work on the vectors passed in and keep nothing
 * between calls; cityStock reads the shared city store.
 */
#include "features/events/donation/DonationRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/stores/CityStore.h"

namespace donation {
namespace {

// Orders by type, then by rising id.
bool goesBefore(const MemDonation& task, const MemDonation& other) {
    if (other.donationType != task.donationType) return other.donationType > task.donationType;
    return other.id >= task.id;
}

bool emptiesTheList(const MemDonation& task, int remaining) {
    return remaining < 1 && task.group == kLowestGroup;
}

// Both ends of the jewel range belong to the box.
struct JewelBox {
    int firstJewel;
    int lastJewel;
    int box;
};
constexpr std::array kJewelBoxes{JewelBox{30, 32, 41}, JewelBox{33, 35, 42}, JewelBox{36, 38, 43}};

int truncated(float amount) {
    constexpr auto kMost = static_cast<float>(std::numeric_limits<int>::max());
    // Written as a negation so that NaN gives 0 too, like zero and negative amounts. Casting NaN
    // or a float beyond int's range would be undefined.
    if (!(amount > 0)) return 0;
    return amount >= kMost ? std::numeric_limits<int>::max() : static_cast<int>(amount);
}

}  // namespace

std::vector<MemDonation> shownTasks(const std::vector<MemDonation>& dealt, int remaining) {
    constexpr int kDone = 1;
    std::vector<MemDonation> tasks;
    for (const MemDonation& task : dealt) {
        if (task.state == kDone) continue;
        // Inserts each task before the first one it precedes, or at the end: ids 7, 3, 5 of one
        // type become 3, 5, 7.
        const auto place =
            std::ranges::find_if(tasks, [&](const MemDonation& other) { return goesBefore(task, other); });
        tasks.insert(place, task);
    }
    if (std::ranges::any_of(tasks, [&](const MemDonation& task) { return emptiesTheList(task, remaining); }))
        tasks.clear();
    return tasks;
}

void removeDonated(std::vector<MemDonation>& tasks, int donationId, int remaining) {
    for (auto task = tasks.begin(); task != tasks.end(); ++task) {
        // Checked before the id, so the donated task itself can also empty the list.
        if (emptiesTheList(*task, remaining)) return tasks.clear();
        if (task->id == donationId) {
            tasks.erase(task);
            return;
        }
    }
}

// Jewel 34 gives box 42; 39 lies in no range and gives nothing.
std::optional<int> boxForJewel(int gid) {
    for (const JewelBox& box : kJewelBoxes) {
        if (gid >= box.firstJewel && gid <= box.lastJewel) return box.box;
    }
    return std::nullopt;
}

std::optional<int> cityStock(int type) {
    const MemCityResource& stock = cityStore().cityResource;
    switch (type) {
        case 1: return truncated(stock.food);
        case 2: return truncated(stock.wood);
        case 3: return truncated(stock.rock);
        case 4: return truncated(stock.iron);
        case 5: return truncated(stock.gold);
        default: return std::nullopt;
    }
}

// The first list that isn't empty decides, and only its first entry counts.
Need needOf(const MemDonation& donation) {
    if (!donation.goodsList.empty()) return {donation.goodsList.front().gid, donation.goodsList.front().count};
    if (!donation.resList.empty()) return {0, donation.resList.front().count};
    if (!donation.thingsList.empty()) return {donation.thingsList.front().tid, donation.thingsList.front().count};
    if (!donation.soldierList.empty()) return {donation.soldierList.front().sid, donation.soldierList.front().count};
    return {};
}

}  // namespace donation
