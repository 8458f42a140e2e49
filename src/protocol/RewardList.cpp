/*
 * Splits one mixed array of rewards into two typed lists, keeping the order within each but not
 * between them.
 */
#include "protocol/RewardList.h"

#include "util/json/Fields.h"

void VTProtocol::RewardList::onDecode(const Json::Value& array) {
    for (const Json::Value& element : json::elements(array)) {
        // "goods" wins if an element has both keys, and an element with neither is skipped.
        if (const Json::Value* good = json::find(element, "goods")) {
            goods.push_back(json::read<MemGood>(*good));
        } else if (const Json::Value* resource = json::find(element, "res")) {
            resources.push_back(json::read<MemResourceGood>(*resource));
        }
    }
}
