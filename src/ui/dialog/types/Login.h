#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of logging in and of the first launch. Kinds that share a number are found by either name.
namespace DialogType {

inline constexpr DialogKind LoginDialog{-54};
inline constexpr DialogKind ReloginDialog{-55};
inline constexpr DialogKind TestLoginDialog{-71};
inline constexpr DialogKind ServerInMaintenanceDialog{-74};
inline constexpr DialogKind RequireUpgradeDialog{-75};
inline constexpr DialogKind LoginConnectFailDialog{-76};
inline constexpr DialogKind LoginPasswordInvalidDialog{-77};
inline constexpr DialogKind CommonLoginFailDialog{-78};
inline constexpr DialogKind ZipAssetErrorDialog{-88};
inline constexpr DialogKind LoginVacationDialog{-257};
inline constexpr DialogKind FirstOpenWelcomeDialog{-297};
inline constexpr DialogKind WelcomeZKDialog{-301};
inline constexpr DialogKind ExplainAccountDialog{-308};

}  // namespace DialogType
