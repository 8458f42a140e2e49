#include "protocol/Office.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Office {

ReplyClasses replyClasses() {
    return listReplies<SetCityChiefResponse, DismissHeroResponse, TrySummonHeroResponse, SureSummonHeroResponse,
                       TryCallbackHeroResponse, SureCallbackHeroResponse, AddHeroPointResponse, ClearHeroPointResponse,
                       ChangeHeroNameResponse, GetHeroDetailResponse, GetHeroListWithLargessRespons,
                       GetCallbackHeroListResponse, LargessHeroResponse, ReleaseHeroResponse, GetLargessInfoResponse,
                       GetHeroBufferGoodsResponse>();
}

}  // namespace VTProtocol::Office
