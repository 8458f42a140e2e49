/// The replies of the heroes that the shop sells, in the tables of their namespaces.
#pragma once

#include "sandbox/base/Json.h"

namespace sandbox {

struct Call;

Json::Value getSaleHeroInfo(Call& call);
Json::Value getOldLegendHero(Call& call);
Json::Value buyOldLegendHero(Call& call);

}  // namespace sandbox
