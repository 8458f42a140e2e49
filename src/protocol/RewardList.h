#pragma once

#include <vector>

#include <json/json.h>

#include "data/records/Goods.h"

namespace VTProtocol {

/// Rewards that arrive as one array, in which each element holds either "goods" or "res".
struct RewardList {
    std::vector<MemGood> goods;
    std::vector<MemResourceGood> resources;

    void onDecode(const Json::Value& array);
};

}  // namespace VTProtocol
