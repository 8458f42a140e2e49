#pragma once

#include <string_view>

#include <json/json.h>

#include "protocol/AppMessage.h"

namespace VTProtocol {

/// Stands in for any reply that failed, under that reply's type and action.
class ErrorResponse : public AppMessage {
public:
    /// `reply` holds the code under "ret" and, as a rule, a text under "msg".
    ErrorResponse(std::string_view type, std::string_view action, Json::Value reply);

    /// The server's error code, or the status of an HTTP request.
    int getRetCode() const { return retCode_; }
    const Json::Value& getData() const { return data_; }

private:
    int retCode_;
    Json::Value data_;
};

}  // namespace VTProtocol
