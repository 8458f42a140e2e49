/*
 * Runs three dialogs around the convened camp: naming a commander, following the camp, and looking
 * at one member's soldiers. Each loads or receives plain records, keeps its own copy, and draws
 * from that copy. In the camp dialog a server reply fills camp_, refresh() redraws what depends on
 * it, and a half-second tick() redraws what depends on the clock and the phase in the world store.
 * Changes made in other dialogs come back through the ConveningOutdated event, which makes an open
 * camp load again. Texts and buttons that need the phase wait for tick(), so nothing there relies
 * on the reply arriving first.
 */
#include "features/nationalwar/ConveneDialogs.h"

#include <algorithm>

#include "app/events/Troops.h"
#include "data/NationalWarDataManager.h"
#include "data/NationalWarUtil.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/nationalwar/DispatchDialog.h"
#include "protocol/NationalWar.h"
#include "protocol/Union.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/troops/ArmyAvatar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace War = VTProtocol::NationalWar;

namespace {

constexpr auto kChoiceRow = "KarthaneUI/national_war_choose_city_item.json";
constexpr auto kSoldierCell = "KarthaneUI/national_war_soldier_cell.json";
constexpr float kCandidatesHeight = 300;
constexpr float kHeroRowScale = 0.667f;
// The camp list has at least this many rows and at least one empty place after the members: two
// members give five rows with three empty, five members give six rows with one empty.
constexpr int kLeastRows = 5;
// Seconds, compared with the server clock in the camp's tick().
constexpr std::int64_t kReloadAfter = 5;
constexpr float kCommanderGap = 30;
constexpr float kCountGap = 20;
constexpr int kCellsARow = 4;
constexpr float kCellWidth = 149;
constexpr float kCellHeight = 60;
constexpr float kCellLeft = 20;
// Dark enough to read on the row's paper.
constexpr Color3 kDone{102, 86, 58};
constexpr Color3 kMarching{29, 112, 39};
// The state label has two heights, because the countdown beside it is shown only while the troop
// marches.
constexpr float kDoneY = 67;
constexpr float kMarchingY = 92;
constexpr auto kFilledGround = "KarthaneUI/crossserver_ui/crossserver_ui_pure_brown_5.png";
constexpr auto kEmptyGround = "KarthaneUI/union_ui/union_ui_apply_item_back.jpg";

int myUid() {
    return playerStore().user.uid;
}

NationalWarState phase() {
    return worldStore().nationalWar().showInfo.state;
}

// The value is the widget that moves and the title stays put, so the arguments swap places in the
// call to layoutBeside.
void placeRightOf(Widget& title, Widget& value, float gap) {
    LayoutUtil::layoutBeside(value, title, LayoutUtil::kRight, {gap, 0});
}

/// Soldiers go to the camp only while it convenes.
void addSoldiers() {
    // The phase is read at the moment of the tap, so a button or empty row still on screen after
    // convening has ended gives a toast instead of a dialog.
    if (phase() == NationalWarState::Convene) {
        nationalWar::showDispatchOrReinforceDialog();
    } else {
        showToast(ToastType::Fail, tr("national_war_toast_convene_ended"));
    }
}

std::string heroText(const MemHero& hero) {
    return hero.name + " Lv." + StringUtil::intToString(hero.level);
}

}  // namespace

// ---- Naming the commander

NationalWarStartConveneDialog::NationalWarStartConveneDialog()
    : BaseDialog(DialogType::NationalWarStartConveneDialog, "KarthaneUI/national_war_send_start_convene_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void NationalWarStartConveneDialog::bind() {
    closeOn("btn_close");
    onTap("btn_convene", [this] { convene(); });
    dropDown_.setUp({.chooser = child("img_choose_back"),
                     .toggle = child<Button>("img_choose_back/btn_show"),
                     .panel = child("pnl_items_back"),
                     .scroll = child<ScrollView>("pnl_items_back/scr_back")},
                    {.layout = kChoiceRow, .maxHeight = kCandidatesHeight});
    dropDown_.onChoose([this](int index) {
        // The drop-down hands back only a row number, so it is checked against the current
        // candidates before it is used as an index.
        if (index < static_cast<int>(candidates_.size())) {
            setChooseMember(candidates_[static_cast<std::size_t>(index)]);
        }
    });
}

// Members are asked for once the slide has ended, and the list is filled only by the reply. Until
// then there are no candidates to choose from.
void NationalWarStartConveneDialog::onShowDidEnd() {
    BaseDialog::onShowDidEnd();
    request(VTProtocol::Union::LoadUnionMemberListRequest{},
            [this](const VTProtocol::Union::LoadUnionMemberListRespons& reply) {
                // The old candidates go first, since copy_if appends and a second load would
                // otherwise list everyone twice.
                candidates_.clear();
                std::copy_if(reply.memberList.begin(), reply.memberList.end(), std::back_inserter(candidates_),
                             [](const MemUnionMemberInfo& member) {
                                 // A range test on the position's rank: it takes Leader, Officer
                                 // and whatever ranks the enum places between them, so reordering
                                 // the enum changes who can be named.
                                 return member.union_pos >= UnionPosition::Leader &&
                                        member.union_pos <= UnionPosition::Officer;
                             });
                refresh();
            });
}

void NationalWarStartConveneDialog::refresh() {
    // Rows are matched to candidates_ by index, so the vector has to be in its final state before
    // the rows are set.
    dropDown_.setRows(static_cast<int>(candidates_.size()), [this](GameWidget& row, int index) {
        const MemUnionMemberInfo& member = candidates_[static_cast<std::size_t>(index)];
        row.setText("lbl_city", member.name);
        // The player is chosen in advance when he is among the candidates. Otherwise chosen_ stays
        // as it was, and convene() refuses while it holds nobody.
        if (member.uid == myUid()) setChooseMember(member);
    });
}

void NationalWarStartConveneDialog::setChooseMember(const MemUnionMemberInfo& member) {
    // A copy is kept, so the choice does not depend on the candidates_ vector, which a new load
    // clears.
    chosen_ = member;
    setText("img_choose_back/lbl_choose_city", member.name);
}

void NationalWarStartConveneDialog::convene() {
    // A uid below 1 marks a record without a member, here meaning that nobody has been chosen yet.
    if (chosen_.uid < 1) {
        showToast(ToastType::Fail, tr("national_war_choose_commander_none_toast"));
        return;
    }
    request(War::StartConveneRequest{.commanderUid = chosen_.uid}, [this](const War::StartConveneRespons&) {
        showToast(ToastType::Success, tr("national_war_choose_commander_success"));
        hideDialog();
    });
}

// ---- A member's row

void NationalWarConveneDetailItem::bind() {
    auto* face = require<UserFace>();
    // prepareShow() finds the face again by this name, through the path pnl_user/pnl_face/face, so
    // the two must change together.
    face->setName("face");
    Widget* place = child("pnl_user/pnl_face");
    face->setContentSize(place->size());
    // Offsetting by size times anchor puts the face's lower left corner on the corner of its
    // place. A face 80 wide with its anchor at 0.5 goes to x = 40. The size has to be set before
    // this.
    face->setPosition({face->size().width * face->anchorPoint().x, face->size().height * face->anchorPoint().y});
    place->addChild(face);
    setTouchEnabled(true);
    // The row itself, its check button and the icon of an empty place all lead to open(), which
    // decides by the member what happens.
    setTapListener([this] { open(); });
    onTap("btn_check", [this] { open(); });
    onTap("pnl_empty/img_icon", [this] { open(); });
    schedule("state", 0.5f, [this](float) { tick(); });
}

// Shows either a member or an empty place. Both panels are set on every call, so a row that
// changes from one to the other leaves nothing of its former look visible.
void NationalWarConveneDetailItem::prepareShow(const MemUserCampInfo& member, bool isCommander) {
    member_ = member;
    isCommander_ = isCommander;
    const bool filled = member.uid >= 1;
    child("pnl_user")->setScale(filled ? 1 : 0);
    child("pnl_empty")->setScale(filled ? 0 : 1);
    setImage("img_back", filled ? kFilledGround : kEmptyGround);
    // An empty place keeps any earlier texts, but they sit in pnl_user, which is scaled to
    // nothing. tick() skips such a row too.
    if (!filled) return;
    setText("pnl_user/lbl_name", member.name);
    setText("pnl_user/lbl_count", StringUtil::formatIntWithComma(nationalWar::totalSoldiers(member.soldierMap)));
    // Placed after the count's text is set, so that the layout works with the new text.
    placeRightOf(*child("pnl_user/lbl_count_title"), *child("pnl_user/lbl_count"), kCountGap);
    if (auto* face = find<UserFace>("pnl_user/pnl_face/face")) face->refresh(member.face);
    // Called at once so that the state and time are right from the start rather than at the next
    // half-second tick.
    tick();
}

void NationalWarConveneDetailItem::tick() {
    if (member_.uid < 1) return;
    // Widened to 64 bits before subtracting. With an end time of 1000, the server second 999
    // leaves 1 and the troop still marches; at 1000 nothing is left and it counts as arrived. An
    // end time of 0 therefore reads as arrived as well.
    const std::int64_t left = std::int64_t{member_.lastTroopEndTime} - serverSeconds();
    const bool arrived = left < 1;
    setShown("pnl_user/lbl_time", !arrived);
    setText("pnl_user/lbl_state", tr(arrived ? "national_war_convene_detail_item_state_done"
                                             : "national_war_convene_detail_item_state_marching"));
    setTextColor("pnl_user/lbl_state", arrived ? kDone : kMarching);
    if (Widget* state = find<Widget>("pnl_user/lbl_state")) state->setPositionY(arrived ? kDoneY : kMarchingY);
    if (!arrived) setText("pnl_user/lbl_time", TimeUtil::getDurationStringSeconds(left));
}

void NationalWarConveneDetailItem::open() {
    // An empty place invites the player to send soldiers; a filled one opens that member's
    // soldiers, with the commander flag that prepareShow() was given.
    if (member_.uid < 1) {
        addSoldiers();
        return;
    }
    openDialog<NationalWarConveneDetailItemDetailDialog>(member_, isCommander_);
}

// ---- The camp

NationalWarConveneDetailDialog::NationalWarConveneDetailDialog()
    : BaseDialog(DialogType::NationalWarConveneDetailDialog, "KarthaneUI/national_war_convene_detail_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void NationalWarConveneDetailDialog::bind() {
    list_ = child<DynamicVListView>("pnl_list_back/list");
    closeOn("btn_back");
    // Sent by reloadConvening() after soldiers were sent or a troop was called back, so the camp
    // on screen follows those changes.
    listen<LogicTriggerEvent::ConveningOutdated>([this] { getInfo(); });
    onTap("img_page", [this] { heroDropDown_.setOpen(false); });
    heroDropDown_.setUp({.chooser = child("img_choose_back"),
                         .toggle = child<Button>("img_choose_back/btn_show"),
                         .panel = child("pnl_items_back")},
                        {.layout = kChoiceRow, .rowScale = kHeroRowScale});
    heroDropDown_.onChoose([this](int index) {
        if (index < static_cast<int>(heroes_.size())) setChooseHero(heroes_[static_cast<std::size_t>(index)]);
    });
    onTap("btn_start_troop",
          [this] { request(War::StartMarchingRequest{}, [this](const War::StartMarchingRespons&) { hideDialog(); }); });
    onTap("btn_cancel_convene", [this] { askToStop(); });
    onTap("btn_stop", [this] { askToStop(); });
    onTap("btn_add_soldier", addSoldiers);
    // Which of these buttons apply depends on the phase and on who commands, so they start hidden
    // and are shown by tick() and refresh().
    for (const char* button : {"btn_add_soldier", "btn_cancel_convene", "btn_stop", "btn_start_troop"}) {
        setShown(button, false);
    }
    schedule("update", 0.5f, [this](float) { tick(); });
}

void NationalWarConveneDetailDialog::onShowDidEnd() {
    BaseDialog::onShowDidEnd();
    getInfo();
}

// Loads the camp and rebuilds everything drawn from it. It runs when the dialog has opened, on
// ConveningOutdated, and from tick() when a troop has arrived. The speed bonus and camp_ are
// stored before the rows and refresh(), which both read them.
void NationalWarConveneDetailDialog::getInfo() {
    request(War::GetConveneInfoRequest{}, [this](const War::GetConveneInfoRespons& reply) {
        speedBonus_ = nationalWar::speedBonus(reply.technics);
        camp_ = reply.conveneCampInfo;
        const std::size_t members = camp_.userSoldierList.size();
        list_->setRows<NationalWarConveneDetailItem>(std::max<std::size_t>(members + 1, kLeastRows),
                                                     [this](NationalWarConveneDetailItem& row, int index) {
                                                         // Reads camp_ again instead of the reply, because
                                                         // the row builder is kept by the list and may run
                                                         // after the reply is gone.
                                                         const auto& members = camp_.userSoldierList;
                                                         const auto at = static_cast<std::size_t>(index);
                                                         if (at < members.size()) {
                                                             row.prepareShow(members[at], isCommander());
                                                         } else {
                                                             row.prepareShow({}, false);
                                                         }
                                                     });
        // Starts the wait for the next automatic reload and, being above zero again, lets tick()
        // consider one.
        lastCampTime_ = serverSeconds();
        refresh();
    });
}

bool NationalWarConveneDetailDialog::isCommander() const {
    return camp_.commanderUid == myUid();
}

void NationalWarConveneDetailDialog::refresh() {
    setText("lbl_commander", camp_.commanderName);
    placeRightOf(*child("lbl_commander_title"), *child("lbl_commander"), kCommanderGap);
    setText("lbl_city", camp_.conveneCityName + " " + nationalWar::placeText(camp_.conveneCid));
    setText("lbl_soldier_count", StringUtil::formatIntWithComma(nationalWar::totalSoldiers(camp_.campSoldierMap)) +
                                     "/" + StringUtil::formatIntWithComma(camp_.limitCount));
    setShown("img_choose_back/btn_show", isCommander());
    setShown("btn_stop", isCommander());

    heroes_.clear();
    // Cleared before the search, so a camp whose commandHid matches no hero in the list shows the
    // prompt instead of an earlier hero.
    chosenHero_ = {};
    for (const MemHero& hero : camp_.commandHeroList) {
        if (hero.hid == camp_.commandHid) chosenHero_ = hero;
        // Offers heroes whose state is 0, plus the one already in command whatever his state. With
        // hero 3 in state 0, heroes 5 and 8 in state 1 and hero 5 commanding, the list holds 3 and
        // 5.
        if (hero.state == 0 || hero.hid == camp_.commandHid) heroes_.push_back(hero);
    }
    setText("img_choose_back/lbl_choose_hero",
            chosenHero_.hid >= 1 ? heroText(chosenHero_) : tr("start_troop_choose_hero_title"));
    heroDropDown_.setRows(static_cast<int>(heroes_.size()), [this](GameWidget& row, int index) {
        row.setText("lbl_city", heroText(heroes_[static_cast<std::size_t>(index)]));
    });

    // The march time is worked out for the whole camp, so the members' soldiers are merged by kind
    // first: {1: 100} and {1: 50, 2: 30} become {1: 150, 2: 30}.
    IntMap army;
    for (const MemUserCampInfo& member : camp_.userSoldierList) {
        for (const auto& [sid, count] : member.soldierMap) army[sid] += count;
    }
    const int seconds =
        nationalWar::troopTime(army, nationalWar::tileOf(camp_.conveneCid), nationalWar::kCapital, speedBonus_);
    setText("btn_start_troop/lbl_troop_time", TimeUtil::formatTimeSecondsToHMS(seconds));
    tick();
}

// Follows the phase held in the world store rather than deriving it from the clock. Convene and
// Wait each set their own texts and buttons; in another phase these stay as they were. The second
// half decides whether the camp has to be loaded again.
void NationalWarConveneDetailDialog::tick() {
    const MemNationalWarShowInfo& show = worldStore().nationalWar().showInfo;
    const std::int64_t now = serverSeconds();
    const std::int64_t remaining = std::int64_t{show.endtime} - now;
    const std::int64_t span = std::int64_t{show.endtime} - show.starttime;
    auto* bar = find<LoadingBar>("img_time_back/bar_time");
    if (show.state == NationalWarState::Convene) {
        setText("lbl_convene_end_time", tr("national_war_convene_min_count_tip"));
        setShown("btn_add_soldier", true);
        setShown("btn_cancel_convene", false);
        setShown("btn_start_troop", false);
        if (span > 0) {
            // The bar fills as time passes. From 1000 to 1600, the second 1150 leaves 450 of 600,
            // which gives 25 percent. The check on span above keeps this from dividing by zero.
            if (bar) bar->setPercent(100 - static_cast<float>(remaining) / static_cast<float>(span) * 100);
            setText("img_time_back/lbl_time", TimeUtil::getDurationStringSeconds(remaining));
        } else {
            if (bar) bar->setPercent(100);
            setText("img_time_back/lbl_time", tr("nationalwar_convene_ended"));
        }
    } else if (show.state == NationalWarState::Wait) {
        setText("img_time_back/lbl_time", tr("nationalwar_convene_ended"));
        setText("lbl_convene_end_time",
                tr("nationalwar_marching_count_down", TimeUtil::getDurationStringSeconds(remaining)));
        setShown("btn_add_soldier", false);
        setShown("btn_cancel_convene", isCommander());
        setShown("btn_start_troop", isCommander());
        if (bar) bar->setPercent(100);
    }
    // No reload before a first reply, while one is under way, or within five seconds of the last.
    // A camp loaded at second 100 can load again from 106. This limits the requests, since a troop
    // that has arrived may still match the test below after a reload.
    if (lastCampTime_ <= 0 || now - lastCampTime_ <= kReloadAfter) return;
    const bool arrived = std::any_of(
        camp_.userSoldierList.begin(), camp_.userSoldierList.end(),
        [&](const MemUserCampInfo& member) { return member.lastTroopEndTime > 0 && member.lastTroopEndTime <= now; });
    if (!arrived) return;
    // Zero marks a reload under way, so the ticks that follow do not send more requests before the
    // reply sets the time again.
    lastCampTime_ = 0;
    getInfo();
}

void NationalWarConveneDetailDialog::setChooseHero(const MemHero& hero) {
    // Choosing the hero already shown sends nothing.
    if (hero.hid == chosenHero_.hid) return;
    // The choice is shown before the server agrees; doSetCommandHero() sends it and puts the
    // former hero back on an error.
    chosenHero_ = hero;
    setText("img_choose_back/lbl_choose_hero", heroText(hero));
    doSetCommandHero();
}

void NationalWarConveneDetailDialog::doSetCommandHero() {
    request(War::SetCommandHeroRequest{.commandhid = chosenHero_.hid},
            [this](const War::SetCommandHeroRespons& reply) {
                // camp_ holds what the server has confirmed. It changes only on success, which is
                // what lets the error handler find the hero to return to.
                camp_.commandHid = reply.commandHero.hid;
                for (MemHero& hero : camp_.commandHeroList) {
                    if (hero.hid == reply.commandHero.hid) hero = reply.commandHero;
                }
            },
            {.onError = [this](const VTProtocol::ErrorResponse&) {
                const auto kept = std::find_if(camp_.commandHeroList.begin(), camp_.commandHeroList.end(),
                                               [&](const MemHero& hero) { return hero.hid == camp_.commandHid; });
                // If no hero was in command before, the empty record brings back the prompt to
                // choose one.
                chosenHero_ = kept == camp_.commandHeroList.end() ? MemHero{} : *kept;
                setText("img_choose_back/lbl_choose_hero",
                        chosenHero_.hid >= 1 ? heroText(chosenHero_) : tr("start_troop_choose_hero_title"));
            }});
}

void NationalWarConveneDetailDialog::askToStop() {
    showWarning(*this, {.title = tr("national_war_convene_cancel_title"),
                        .content = tr("national_war_convene_cancel_content"),
                        .plainText = true,
                        .onConfirm = [this] {
                            request(War::StopConveneRequest{},
                                    [this](const War::StopConveneRespons&) { hideDialog(); });
                        }});
}

// ---- A member's soldiers

NationalWarConveneDetailItemDetailDialog::NationalWarConveneDetailItemDetailDialog()
    : BaseDialog(DialogType::NationalWarConveneDetailItemDetailDialog,
                 "KarthaneUI/national_war_convene_detail_item_detail_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void NationalWarConveneDetailItemDetailDialog::bind() {
    closeOn("img_close_back/btn_close");
    onTap("btn_send_back", [this] { sendBack(); });
}

// Fills the dialog for one member and may be called again. Cells already built are reused in
// order, more are created when the member has more kinds of soldiers, and spare ones are removed
// at the end.
void NationalWarConveneDetailItemDetailDialog::prepareShow(const MemUserCampInfo& member, bool isCommander) {
    member_ = member;
    isCommander_ = isCommander;
    // The commander can send any member's troop back; another player sees the button only on his
    // own entry, where it sends more soldiers. The label and sendBack() follow the same flag.
    setShown("btn_send_back", isCommander || member.uid == myUid());
    setText("lbl_name", member.name);
    setText("btn_send_back", tr(isCommander ? "world_field_btn_kickback" : "chat_item_option_btn_dispatch"));
    Widget* area = child("pnl_soldier");
    std::size_t index = 0;
    for (const auto& [sid, count] : member.soldierMap) {
        if (index == cells_.size()) {
            auto* cell = create<GameWidget>(kSoldierCell);
            if (!cell) break;
            auto* avatar = create<ArmyAvatar>();
            if (Widget* place = cell->find<Widget>("pnl_avatar"); place && avatar) {
                avatar->setName("avatar");
                // The floor of 1 keeps an avatar without width from causing a division by zero.
                const float scale = place->size().width / std::max(1.0f, avatar->size().width);
                avatar->setScale(scale);
                // Centred on its place by its corner, where it stands.
                avatar->setPosition((place->size() - avatar->size() * scale).center());
                place->addChild(avatar);
            }
            area->addChild(cell);
            cells_.push_back(cell);
        }
        GameWidget* cell = cells_[index];
        if (auto* avatar = cell->find<ArmyAvatar>("pnl_avatar/avatar")) avatar->prepareShow(sid, false, false);
        cell->setText("lbl_count", StringUtil::formatIntWithComma(count));
        const auto column = static_cast<float>(index % kCellsARow);
        const auto line = static_cast<float>(index / kCellsARow);
        cell->setPosition({column * kCellWidth + kCellLeft, area->size().height - (line * kCellHeight + kCellHeight)});
        ++index;
    }
    while (cells_.size() > index) {
        // cells_ holds plain pointers to widgets in the panel, so each cell leaves the panel and
        // the vector together.
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
}

void NationalWarConveneDetailItemDetailDialog::sendBack() {
    // The flag decides, not whose entry it is: a commander looking at his own troop calls it back,
    // too.
    if (!isCommander_) {
        nationalWar::showDispatchOrReinforceDialog();
        hideDialog();
        return;
    }
    request(War::CallBackConveneTroopRequest{.targetUid = member_.uid},
            [this](const War::CallBackConveneTroopRespons&) {
                hideDialog();
                // Asked for only after the server has called the troop back, so that the camp
                // loads a state without it.
                nationalWar::reloadConvening();
            });
}

// ---- The ways in

void nationalWar::reloadConvening() {
    trigger<LogicTriggerEvent::ConveningOutdated>();
}

void nationalWar::showStartConvene() {
    openDialog<NationalWarStartConveneDialog>();
}

void nationalWar::showConveneDetail() {
    openDialog<NationalWarConveneDetailDialog>();
}
