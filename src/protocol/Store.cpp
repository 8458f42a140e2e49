#include "protocol/Store.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Store {

ReplyClasses replyClasses() {
    return listReplies<ModifyStoreRateResponse>();
}

}  // namespace VTProtocol::Store
