#pragma once

#include "ui/dialog/DialogType.h"

/// The dialog framework's own kinds: the warning, the help page, the introduction and the rewards. Kinds that share a
/// number are found by either name.
namespace DialogType {

inline constexpr DialogKind CommonWarningDialog{-132, "CommonWarningDialog"};
inline constexpr DialogKind CommonWorningDialog{-132, "CommonWorningDialog"};
inline constexpr DialogKind HelpDialog{-164, "HelpDialog"};
inline constexpr DialogKind IntroductionDialog{-187, "IntroductionDialog"};
inline constexpr DialogKind GetGoodsDialog{-197, "GetGoodsDialog"};
inline constexpr DialogKind LongGetGoodsDialog{-296, "LongGetGoodsDialog"};

}  // namespace DialogType
