#include "protocol/City.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::City {

ReplyClasses replyClasses() {
    return listReplies<ChangeTaxResponse, LevyResourceResponse, PacifyPeopleResponse, ChangeCityNameResponse,
                       GetCityFieldResponse, GetFieldDetailResponse, GatherFieldStartResponse, GatherFieldEndResponse,
                       GatherAllFieldsStartResponse, GatherAllFieldsEndResponse, DiscardFieldResponse,
                       DiscardCityResponse, GetCityProductResponse, GetCityListResponse, CallBackFieldTroopResponse,
                       KickBackFieldTroopResponse, SynchCityResourceResponse, GetPacifyPeopleInfoRespons,
                       GetLevyInfoRespons, SetGlobalSettingRespons, GetGlobalSettingRespons, GetCitySoldierInfoRespons,
                       GetCitySoldierAndResInfoResponse, GetMilitaryOfCityRespons, GetCitySoldierRespons,
                       DummyChangePositionRespons, SetBaleFireAlertRespons, GetBaleFireAlertRespons,
                       GetMonsterInfoRespons, GetCityFoodInfoRespons>();
}

}  // namespace VTProtocol::City
