#pragma once

#include <string>
#include <vector>

#include "data/records/Shop.h"

/// What the money shop offers in the device's country.
class CountryUtil {
public:
    /// The countries, separated by commas, in which the Payssion channel is offered. The shop's reply sets it.
    static inline std::string payssionCountry;

    static bool isPayssionCountry();
    /// The packs that name no country, and each of the others as often as it names the device's.
    static std::vector<CfgMoneyShop> getCountryMoneyItems(const std::vector<CfgMoneyShop>& packs);
};
