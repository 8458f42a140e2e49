/*
 * Writes type and action first; the public constructor then encodes the request's fields into the
 * same object.
 */
#include "protocol/OutgoingMessage.h"

#include <string>

// The members stay views, so the text passed in must outlive the message; the object gets copies.
OutgoingMessage::OutgoingMessage(std::string_view type, std::string_view action) : type_(type), action_(action) {
    object_["type"] = std::string(type);
    object_["action"] = std::string(action);
}
