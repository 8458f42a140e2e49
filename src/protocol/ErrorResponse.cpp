/*
 * Builds the message that stands for a failed reply.
 */
#include "protocol/ErrorResponse.h"

#include <utility>

#include "util/json/Convert.h"

namespace VTProtocol {

// The code must be read before reply is moved from. That holds because retCode_ is declared before
// data_, and members are initialised in declaration order.
ErrorResponse::ErrorResponse(std::string_view type, std::string_view action, Json::Value reply)
    : AppMessage(type, action), retCode_(json::toInt(json::member(reply, "ret"))), data_(std::move(reply)) {}

}  // namespace VTProtocol
