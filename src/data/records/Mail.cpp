/*
 * Turns the numeric read and favourite marks into flags, true only for 1.
 */
#include "data/records/Mail.h"

void MemMail::onDecode(const Json::Value& object) {
    read = json::get<int>(object, "read") == 1;
    favourite = json::get<int>(object, "favourite") == 1;
}
