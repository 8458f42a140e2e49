#include "protocol/Buffer.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Buffer {

ReplyClasses replyClasses() {
    return listReplies<GetUserBufferResponse, GetCityBufferRespons, GetCityBufferByTypeResponse, GetHeroBufferResponse,
                       GetMianzhanpaiBufferResponse, GetUserBufferByTypeResponse>();
}

}  // namespace VTProtocol::Buffer
