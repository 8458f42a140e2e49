#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/records/NationalWar.h"
#include "engine/base/Geometry.h"

/// The rules of the capital's screens and of the war troop's panels, apart from the screens so that tests reach them.
namespace capital {

/// The panels of the capital's dialog.
enum class NationalWarRomaDialogPanelType { None = 0, Battling = 1, King = 2, Right = 3, Officer = 4, FameHall = 5 };
/// The tabs of the officers' panel: the offices that favour and those that punish.
enum class NationalWarRomaOfficerType { None = 0, Favour = 1, Penalty = 2 };

/// Whether the tab lists the office (its class in `nationalWar::officerClass`).
bool listsOffice(NationalWarRomaOfficerType tab, int officepos);

/// The capital's dialog shows the battle while the war runs, strictly after its start and before its end.
bool isWarOn(std::int64_t now, std::int64_t start, std::int64_t end);

// Lists and grids, in points.

/// Soldier tiles in rows of four, the first row's lower edge at `top`.
engine::Vec2 soldierTileAt(int index, float top);
/// The reinforcing members' list, five rows at least.
float memberListHeight(std::size_t members);
/// The war log, as high as its view at least.
float logListHeight(std::size_t logs);
/// The privileges' grid of icons, five a row.
float rewardGridHeight(std::size_t icons);
engine::Vec2 rewardIconAt(int index, float gridHeight);
/// The officers' grid, three a row, as high as its view at least.
float officeGridHeight(std::size_t items, float viewHeight, float itemHeight);
engine::Vec2 officeItemAt(int index, engine::Size grid, engine::Size item);

/// The speed at which the troop scores while it holds the capital: a single space without a base rate.
std::string occupySpeedText(int oriUnitScore, int unitScore);

// A war log's battle.
std::string battleResultText(int res);
std::string battleResultTag(int res);
/// "VS  [TAG]Name", the player's texts escaped for no markup: the label is plain.
std::string versusText(const std::string& tag, const std::string& name);

/// The soldiers chosen to send in by kind: a count of 0 or less takes the kind out. Their sum is
/// `nationalWar::totalSoldiers`.
void select(std::map<int, int>& selection, int soldierId, int count);

/// The range of nobility that the king's favour reaches. Until a highest rank is chosen, the lowest stands as
/// chosen and its list offers every rank; once one is, a lowest above it comes down to it.
struct FavourRange {
    int lowest = 0;
    int highest = 0;

    void chooseLowest(int rank);
    void chooseHighest(int rank);
    bool isChosen() const { return lowest > 0 && highest > 0; }
    /// The highest rank that the lowest's list offers.
    int lowestOffered() const;
};
/// Each player's share of the gold; none while no one is counted.
std::optional<int> favourShare(int gold, int people);

}  // namespace capital
