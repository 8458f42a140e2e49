/*
 * Filters by the device's country, which SupportPlatform gives, comparing it with whole entries of
 * a list and not with parts of its text.
 */
#include "app/CountryUtil.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/SupportPlatform.h"
#include "util/StringUtil.h"

namespace {

std::size_t timesListed(const std::string& country, const std::string& list) {
    return std::ranges::count(StringUtil::splitStringToStringList(list), country);
}

}  // namespace

bool CountryUtil::isPayssionCountry() {
    return timesListed(SupportPlatform::getCountry(), payssionCountry) > 0;
}

std::vector<CfgMoneyShop> CountryUtil::getCountryMoneyItems(const std::vector<CfgMoneyShop>& packs) {
    const std::string country = SupportPlatform::getCountry();
    spdlog::debug("country: {}", country);
    std::vector<CfgMoneyShop> offered;
    for (const CfgMoneyShop& pack : packs) {
        if (!pack.country.empty()) spdlog::debug("countrylist: {}", pack.country);
        // The count is the number of copies inserted. In US, "US,DE,US" gives two, "DE" gives
        // none, and an empty list one.
        offered.insert(offered.end(), pack.country.empty() ? 1 : timesListed(country, pack.country), pack);
    }
    return offered;
}
