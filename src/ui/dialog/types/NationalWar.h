/*
 * Numbers and names the dialogs of the national war, from -314 down to -340. Two of the numbers
 * stand for two names each, so a number does not always lead back to one kind. The list has gaps
 * after -318 and after -329, and an entry's place in the list carries no meaning beyond the
 * falling order.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the national war..
namespace DialogType {

// This kind and NationalWarWillStartDialog both have -314; code that must treat them differently
// has to compare names.
inline constexpr DialogKind NationalWarTestDialog{-314, "NationalWarTestDialog"};
inline constexpr DialogKind NationalWarWillStartDialog{-314, "NationalWarWillStartDialog"};
inline constexpr DialogKind NationalWarChooseCityDialog{-315, "NationalWarChooseCityDialog"};
inline constexpr DialogKind NationalWarStartConveneDialog{-316, "NationalWarStartConveneDialog"};
inline constexpr DialogKind NationalWarStartConveneDispatchDialog{-317, "NationalWarStartConveneDispatchDialog"};
inline constexpr DialogKind NationalWarConveneDetailDialog{-318, "NationalWarConveneDetailDialog"};
inline constexpr DialogKind NationalWarMainDetailDialog{-324, "NationalWarMainDetailDialog"};
// The ranking of all unions and the final ranking share -325, so a check by number covers both.
inline constexpr DialogKind NationalWarAllUnionRankDialog{-325, "NationalWarAllUnionRankDialog"};
inline constexpr DialogKind NationalWarFinalRankDialog{-325, "NationalWarFinalRankDialog"};
inline constexpr DialogKind NationalWarConveneDetailItemDetailDialog{-326, "NationalWarConveneDetailItemDetailDialog"};
inline constexpr DialogKind NationalWarSendInReinforceDialog{-327, "NationalWarSendInReinforceDialog"};
inline constexpr DialogKind NationalWarRomaInfoDialog{-328, "NationalWarRomaInfoDialog"};
inline constexpr DialogKind NationalWarRomaChooseKingDialog{-329, "NationalWarRomaChooseKingDialog"};
inline constexpr DialogKind NationalWarRomaKingFavorDialog{-335, "NationalWarRomaKingFavorDialog"};
inline constexpr DialogKind NationalWarPrivilegeLogDialog{-336, "NationalWarPrivilegeLogDialog"};
inline constexpr DialogKind NationalWarAppointOfficerDialog{-337, "NationalWarAppointOfficerDialog"};
inline constexpr DialogKind NationalWarFireOfficerDialog{-338, "NationalWarFireOfficerDialog"};
inline constexpr DialogKind NationalWarAppointSearchUserDialog{-339, "NationalWarAppointSearchUserDialog"};
inline constexpr DialogKind NationalWarScoreIntroDialog{-340, "NationalWarScoreIntroDialog"};

}  // namespace DialogType
