// The ways into the player's own screens: the cards, the menu, nobility, the profile, the ranks and the settings.

#include "features/player/cards/HeroRankInfoDialog.h"
#include "features/player/cards/UnionDetailManager.h"
#include "features/player/cards/UserRankInfoDialog.h"
#include "features/player/menu/MainBottomBarDialog.h"
#include "features/player/menu/WebPageDialogs.h"
#include "features/player/nobility/NobilityDialog.h"
#include "features/player/profile/AvatarDialogs.h"
#include "features/player/profile/MainInfoDialog.h"
#include "features/player/profile/RenameDialogs.h"
#include "features/player/profile/ShieldDialogs.h"
#include "features/player/profile/VacationDialog.h"
#include "features/player/profile/VipPanels.h"
#include "features/player/ranks/RankDialog.h"
#include "features/player/settings/BindDialogs.h"
#include "features/player/settings/ServerDialogs.h"
#include "features/player/settings/SettingDialogs.h"
#include "routes/Alliance.h"
#include "routes/Player.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

// The type of the argument picks the card's prepareShow overload: a 64-bit id makes the card load
// the hero from the server, while a MemOneYearHero fills it at once with no request.
template <class Hero>
void openCard(const Hero& hero, Vec2 origin) {
    auto* card = prepareDialog<HeroRankInfoDialog>(hero);
    // With no card prepared there is nothing to show, so the call ends without a message.
    if (!card) return;
    // The origin has to be on the card before showDialog, which starts the entrance that uses it.
    card->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(card);
}

}  // namespace

void routes::showHeroRankInfo(std::int64_t heroId, Vec2 origin) {
    openCard(heroId, origin);
}

void routes::showOfferedHero(const MemOneYearHero& hero, Vec2 origin) {
    openCard(hero, origin);
}

// The one card here that does not open directly: the manager first asks the server for the
// alliance and opens the dialog from the reply, so nothing appears until that comes.
void routes::showUnionCard(int unionId) {
    UnionDetailManager::getInstance().showUnion(unionId);
}

void routes::showUserCard(int uid) {
    openDialog<UserRankInfoDialog>(uid);
}

void routes::showPlayerCard(const std::string& name) {
    openDialog<UserRankInfoDialog>(name);
}

void routes::showMoreButtons() {
    openDialog<MainBottomBarDialog>();
}

void routes::showHelp() {
    openDialog<HelpDialog>();
}

void routes::showNobility() {
    openDialog<NobilityDialog>();
}

void routes::showChangeAvatar(int face) {
    openDialog<ChangUserAvatarDialog>(face);
}

void routes::showMainInfo() {
    openDialog<MainInfoDialog>();
}

// A true `again` opens a separate dialog that takes no arguments. Otherwise the dialog is the one
// offerChangeUserName opens, but with its first flag false instead of true.
void routes::showChangeUserName(bool again) {
    if (again) {
        openDialog<ChangeAfterUserNameDialog>();
    } else {
        openDialog<ChangeUserNameDialog>(false, false);
    }
}

// The result tells the caller whether a dialog came up, so it can carry on with something else
// when openDialog gives null.
bool routes::offerChangeUserName() {
    return openDialog<ChangeUserNameDialog>(true, false) != nullptr;
}

void routes::showPeaceShield(int gid) {
    openDialog<UseNoWarDialog>(gid);
}

void routes::showChooseNoWarItem() {
    openDialog<ChooseNoWarItemDialog>();
}

void routes::showVacation(const MemGood& item) {
    openDialog<UseVacationDialog>(item);
}

// Unlike the routes that open dialogs, this only builds the panel and returns it; the caller has
// to put it into its own widget tree.
engine::Widget* routes::createVipPanel() {
    return create<VipInfoPanel>();
}

void routes::showBuyVipItems() {
    openDialog<BuyVipItemListDialog>(BuyVipItemListDialog::Kind::Time);
}

void routes::showRank() {
    openDialog<RankDialog>();
}

void routes::showBindBenefit() {
    openDialog<MainBindBenefitDialog>();
}

void routes::showSelectServerFullDialog() {
    openDialog<SelectServerFullDialog>();
}

void routes::showMainSetting() {
    openDialog<MainSettingDialog>();
}
