#include "protocol/Hero.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Hero {

ReplyClasses replyClasses() {
    return listReplies<GetActiveTalentBookListRespons, PutOnTalentBookRespons, TakeOffTalentBookRespons,
                       GetUserTalentBookListRespons, GetTalentUpgradeInfoRespons, UpgradeTalentBookRespons,
                       GetTalentLevelInfoListRespons>();
}

}  // namespace VTProtocol::Hero
