#pragma once

#include "protocol/ErrorResponse.h"

/// Decides what the player sees of a request that the server refused, before whoever waits for the reply is told.
class ErrorHandler {
public:
    static void onError(const VTProtocol::ErrorResponse& error);
};
