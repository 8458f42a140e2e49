/*
 * Numbers and names the dialogs around logging in and the first launch. Each way a login can end
 * early has a kind of its own, so the caller chooses the constant that fits the cause and needs no
 * extra flag. The numbers are unique within the list.
 */
#pragma once

#include "ui/dialog/DialogType.h"

/// The kinds of logging in and of the first launch..
namespace DialogType {

inline constexpr DialogKind LoginDialog{-54, "LoginDialog"};
inline constexpr DialogKind ReloginDialog{-55, "ReloginDialog"};
inline constexpr DialogKind TestLoginDialog{-71, "TestLoginDialog"};
// From here to -78 the kinds stand for separate causes; CommonLoginFailDialog closes the run as
// the general one.
inline constexpr DialogKind ServerInMaintenanceDialog{-74, "ServerInMaintenanceDialog"};
inline constexpr DialogKind RequireUpgradeDialog{-75, "RequireUpgradeDialog"};
inline constexpr DialogKind LoginConnectFailDialog{-76, "LoginConnectFailDialog"};
inline constexpr DialogKind LoginPasswordInvalidDialog{-77, "LoginPasswordInvalidDialog"};
inline constexpr DialogKind CommonLoginFailDialog{-78, "CommonLoginFailDialog"};
inline constexpr DialogKind ZipAssetErrorDialog{-88, "ZipAssetErrorDialog"};
inline constexpr DialogKind LoginVacationDialog{-257, "LoginVacationDialog"};
inline constexpr DialogKind FirstOpenWelcomeDialog{-297, "FirstOpenWelcomeDialog"};
inline constexpr DialogKind WelcomeZKDialog{-301, "WelcomeZKDialog"};
inline constexpr DialogKind ExplainAccountDialog{-308, "ExplainAccountDialog"};

}  // namespace DialogType
