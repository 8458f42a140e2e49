/*
 * Fills sid from either id key; sid wins when both are present.
 */
#include "data/records/Queue.h"

void MemBarrackQueue::onDecode(const Json::Value& object) {
    if (json::has(object, "sid")) {
        sid = json::get<int>(object, "sid");
    } else if (json::has(object, "did")) {
        sid = json::get<int>(object, "did");
    }
}
