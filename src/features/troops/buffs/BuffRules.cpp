/*
 * Groups goods, finds the running buff of a group, picks icons and applies a use, all without
 * state of its own: the time comes in as an argument. Groups hold indices into the goods vector,
 * so they must be built again whenever that vector is replaced. applyUse is the one function here
 * that changes the buffs.
 */
#include "features/troops/buffs/BuffRules.h"

#include <fmt/format.h>

namespace buffRules {
namespace {

constexpr int kNoKind = 0;
constexpr int kRankKind = 10;
constexpr int kPeaceKind = 12;
constexpr int kOwnIconKind = 11;
constexpr int kMarchKind = 24;
constexpr int kFirstPictureKind = 1;
constexpr int kLastPictureKind = 9;
constexpr int kRankGoods = 117;
constexpr int kPeaceGoods = 12;

bool runs(const MemBuffer& buff, std::int64_t now) {
    // A buff that ends exactly at now no longer runs.
    return buff.endtime > now;
}

std::string kindPicture(int subType) {
    return fmt::format("KarthaneUI/buffer_ui/buffer_icon_subtype_{}.jpg", subType);
}

}  // namespace

std::vector<Group> groupGoods(const std::vector<MemGood>& goods) {
    std::vector<Group> groups;
    std::map<int, std::size_t> groupOfKind;
    for (std::size_t index = 0; index < goods.size(); ++index) {
        const int kind = goods[index].subType;
        if (kind == kNoKind) {
            groups.push_back({index});
            continue;
        }
        // Notes the place the new group is about to take, which is why it must come before the
        // emplace_back. Kinds 3, 0, 3, 5 give the groups {0, 2}, {1} and {3}.
        const auto [found, fresh] = groupOfKind.try_emplace(kind, groups.size());
        if (fresh) groups.emplace_back();
        groups[found->second].push_back(index);
    }
    return groups;
}

int runningBuffOf(const Buffs& buffs, const std::vector<MemGood>& goods, const Group& group, std::int64_t now) {
    for (std::size_t index : group) {
        if (index >= goods.size()) continue;
        const auto found = buffs.find(goods[index].gid);
        if (found != buffs.end() && runs(found->second, now)) return found->first;
    }
    return 0;
}

Icon iconOf(int subType, int gid) {
    if (subType == kNoKind || subType == kOwnIconKind) return {.goodsId = gid};
    if (subType >= kFirstPictureKind && subType <= kLastPictureKind) return {.picture = kindPicture(subType)};
    if (subType == kRankKind) return {.goodsId = kRankGoods};
    if (subType == kPeaceKind) return {.goodsId = kPeaceGoods};
    if (subType == kMarchKind) return {.picture = kindPicture(subType)};
    return {};
}

int applyUse(Buffs& buffs, const std::vector<MemGood>& goods, const MemGood& used, std::int64_t now) {
    if (used.subType != kNoKind) {
        // While a buff of the same kind runs, its entry takes the new end time and keeps its own
        // gid. If 21 runs and 22 of that kind is used, 21 is extended and returned, and no entry
        // for 22 is made.
        for (const MemGood& good : goods) {
            if (good.subType != used.subType) continue;
            const auto found = buffs.find(good.gid);
            if (found == buffs.end() || !runs(found->second, now)) continue;
            found->second.endtime = used.endtime;
            return found->first;
        }
    }
    // With none of the kind running, the buff stands under the used goods' gid; an expired entry
    // there is overwritten.
    MemBuffer& buff = buffs[used.gid];
    buff.gid = used.gid;
    buff.id = used.id;
    buff.buftype = used.subType;
    buff.endtime = used.endtime;
    return used.gid;
}

}  // namespace buffRules
