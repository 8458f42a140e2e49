#include "protocol/Technic.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Technic {

ReplyClasses replyClasses() {
    return listReplies<StartUpgradeTechnicRespons, StopUpgradeTechnicRespons, FinishTechnicResponse,
                       GetTechnicDetailInfoRespons, UpgradeImmediatelyRespons, UpgradeImmediatelyLackResRespons>();
}

}  // namespace VTProtocol::Technic
