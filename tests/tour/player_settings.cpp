/*
 * Registers one tour feature that covers settings, server choice, account binding and VIP screens.
 * An entry pairs a name with a callable that opens its screen: a route function passed as it is,
 * or a lambda around openDialog where a dialog type or an argument must be fixed. Some entries add
 * a path to a widget inside the opened screen.
 */
#include "features/player/profile/VipPanels.h"
#include "features/player/settings/BindDialogs.h"
#include "features/player/settings/GroupedServerDialogs.h"
#include "features/player/settings/ServerDialogs.h"
#include "features/player/settings/SettingDialogs.h"
#include "features/player/settings/SettingPages.h"
#include "routes/Player.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

// Built during static initialisation, so the list only stores callables; dialogs are created when
// an entry is run. "servers-grouped" and "servers-grouped-season" open the same dialog and differ
// only in the widget path.
const tour::Feature feature(
    "player_settings",
    {
        {"settings", routes::showMainSetting},
        {"tags", [] { openDialog<SetTagDialog>(); }},
        {"notifications", [] { openDialog<PersonalizeDialog>(); }},
        {"language", [] { openDialog<SettingLanguageDialog>(); }},
        {"servers", [] { openDialog<SelectServerDialog>(); }},
        {"servers-full", routes::showSelectServerFullDialog},
        {"servers-grouped", [] { openDialog<SelectServerDialogNew>(); }},
        {"servers-grouped-season", [] { openDialog<SelectServerDialogNew>(); }, {"img_season_back/btn_2"}},
        {"servers-grouped-full", [] { openDialog<SelectServerFullDialogNew>(); }},
        {"bind", [] { openDialog<BindChooseDialog>(); }},
        {"bind-mail", [] { openDialog<BindMailDialog>(); }},
        {"bind-benefit", [] { openDialog<MainBindBenefitDialog>(); }},
        {"feedback", [] { openDialog<FeedbackDialog>(); }},
        {"logout", [] { openDialog<LogoutConfirmDialog>(); }},
        {"vip", routes::showMainInfo, {"img_button_back/btn_vip"}},
        {"vip-time-goods", routes::showBuyVipItems},
        {"vip-points-goods", [] { openDialog<BuyVipItemListDialog>(BuyVipItemListDialog::Kind::Points); }},
    });

}  // namespace
