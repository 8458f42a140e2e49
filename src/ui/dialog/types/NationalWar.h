#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of the national war. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind NationalWarTestDialog{-314};
inline constexpr DialogKind NationalWarWillStartDialog{-314};
inline constexpr DialogKind NationalWarChooseCityDialog{-315};
inline constexpr DialogKind NationalWarStartConveneDialog{-316};
inline constexpr DialogKind NationalWarStartConveneDispatchDialog{-317};
inline constexpr DialogKind NationalWarConveneDetailDialog{-318};
inline constexpr DialogKind NationalWarMainDetailDialog{-324};
inline constexpr DialogKind NationalWarAllUnionRankDialog{-325};
inline constexpr DialogKind NationalWarFinalRankDialog{-325};
inline constexpr DialogKind NationalWarConveneDetailItemDetailDialog{-326};
inline constexpr DialogKind NationalWarSendInReinforceDialog{-327};
inline constexpr DialogKind NationalWarRomaInfoDialog{-328};
inline constexpr DialogKind NationalWarRomaChooseKingDialog{-329};
inline constexpr DialogKind NationalWarRomaKingFavorDialog{-335};
inline constexpr DialogKind NationalWarPrivilegeLogDialog{-336};
inline constexpr DialogKind NationalWarAppointOfficerDialog{-337};
inline constexpr DialogKind NationalWarFireOfficerDialog{-338};
inline constexpr DialogKind NationalWarAppointSearchUserDialog{-339};
inline constexpr DialogKind NationalWarScoreIntroDialog{-340};

}  // namespace DialogType
