#pragma once

/// The looks of the large pack cards by kind: a few built in, every other kind from the style table that ships with
/// the game, so that a new festival look needs only its pictures and a line of the table.

#include <map>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "util/Singleton.h"
#include "util/json/FieldForms.h"

class GameWidget;

/// One style of the table.
struct MemHighPurchaseConfig {
    /// The card kind that it serves.
    int id = 0;
    /// Filled into most picture names of the style.
    std::string name;
    /// Filled into the name of the rewards' back.
    std::string backName;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    VT_FIELDS(id, name, backName, colorR, colorG, colorB);
};

class HighPurchaseManager : public Singleton<HighPurchaseManager> {
public:
    /// Reads the table once; a missing or broken file leaves the default style alone.
    bool init();
    /// The style of a card kind, or the default one.
    MemHighPurchaseConfig getConfigByPurchaseId(int id);

private:
    MemHighPurchaseConfig default_;
    std::map<int, MemHighPurchaseConfig> styles_;
    bool isInit_ = false;
};

/// The pictures of a large card's look, each a file name under the shop's pictures; empty keeps the layout's.
struct CardLook {
    std::string rewardBack;
    std::string top;
    std::string bottom;
    /// The word of the card back's three pieces.
    std::string back;
    std::string badge;
    /// Whether the best-value badge shows; none leaves it as it was.
    std::optional<bool> badgeShown;
    std::string button;
    /// Only a table style has one; it falls back to the plain border when its picture is missing.
    std::string lightBorder;
    std::optional<engine::Color3> description;
    /// The name has a back of its own.
    bool nameBack = true;
};

/// Where a look puts a part of the top bar: measured from the bar's top centre, up and right, to the part's anchor
/// point. An axis without a value keeps the layout's place.
struct BarPlace {
    std::optional<float> x;
    std::optional<float> y;
};
/// The places of the countdown, the name and the name's back on the top bar.
struct BarPlaces {
    BarPlace time;
    BarPlace name;
    BarPlace nameBack;
};
/// On a large card of the shop, and on the promoted pack's pop-up, by kind.
BarPlaces cardPlacesOf(int uiType);
BarPlaces promotePlacesOf(int uiType);
void applyBarPlaces(GameWidget& face, const BarPlaces& places);

/// The look of a large card, or of the promoted pack's pop-up, of that kind.
CardLook cardLookOf(int uiType);
/// Puts the look on a face with the large card's parts; `middles` is the number of middle pieces of its back.
void applyCardLook(GameWidget& face, const CardLook& look, int middles);
