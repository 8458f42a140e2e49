#pragma once

#include <string>

#include "protocol/Message.h"

/// An exchange for trying out a connection.
namespace VTProtocol::Test {

struct TestResponse : Response<"Test", "test"> {
    int ret = 0;
    std::string msg;
    VT_FIELDS(ret, msg);

    int getRetCode() const { return ret; }
    const std::string& getMessage() const { return msg; }
};
struct TestRequest : RequestFor<TestResponse> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<TestResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Test
