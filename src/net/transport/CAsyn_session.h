#pragma once

#include "net/transport/ByteBuffer.h"

/// The side of a connection that gives its frames a meaning. `ATCP_Client` calls it on the socket thread.
class CAsyn_session {
public:
    enum class Ending { Normal, Failure };

    /// Each call is matched by exactly one `onClosed`, whether or not `onConnected` comes between them.
    virtual void onConnecting() = 0;
    virtual void onConnected() = 0;
    /// One whole frame, valid during the call. An exception ends the connection as a failure.
    virtual void onMessageRcv(ByteView frame) = 0;
    virtual void onClosed(Ending ending) = 0;

protected:
    ~CAsyn_session() = default;
};
