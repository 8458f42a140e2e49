#include "protocol/Armor.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Armor {

ReplyClasses replyClasses() {
    return listReplies<GetUserArmorListRespons, GetUserHorseListRespons, GetUserFreeHorseListRespons,
                       putOnArmorResponse, takeOffArmorResponse, swapArmorResponse, BrokenDownRespons,
                       SynthArmorRespons, CheckArmorSynthAvailableRespons, GetArmorSynthProbabilityRespons,
                       GetArmorStuffListResponse, GetUserSpecialStuffRespons, synthStuffResponse,
                       getStuffUpgradeInfoResponse, GetArmorListByPartRespons, GetWhiteArmorListInCfgByPartRespons,
                       GetSuitInfoListRespons, GetSuitArmorsByGroupRespons, GetAllColorArmorListBySuitIdRespons,
                       GetHorseTrainInfoRespons, StartTrainHorseQueueRespons, CancelTrainHorseQueueRespons,
                       TrainHorseImmediatelyRespons, EvolveHorseRespons, ReleaseHorseRespons, BrokenDownHorseRespons>();
}

}  // namespace VTProtocol::Armor
