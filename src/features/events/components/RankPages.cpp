/*
 * Hands out one page at a time: after took(30, 30), next gives places 31 to 60, then nothing until
 * took or failed.
 */
#include "features/events/components/RankPages.h"

#include "util/Saturate.h"

std::optional<RankPages::Places> RankPages::next() {
    if (allLoaded_ || loading_) return std::nullopt;
    loading_ = true;
    return Places{saturatedSum(lastEndRank_, 1), saturatedSum(lastEndRank_, kPageSize)};
}

void RankPages::took(int lastEndRank, std::size_t rows) {
    loading_ = false;
    lastEndRank_ = lastEndRank;
    if (rows != kPageSize) allLoaded_ = true;
}
