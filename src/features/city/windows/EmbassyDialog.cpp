/*
 * Shows the allied marches stationed in the city and lets the player send them home or say whether
 * marches are allowed. An information reply is read by extraBuildingInfo into stationed_, the
 * window's own copy of the state, and fillTroopPanel draws the troops tab from that copy. Taps go
 * the other way: the rows and the check box send requests through sendForEmbassy, and a reply or a
 * TroopKickedBack event then changes stationed_. The panel must know its window before it is
 * filled, because it hands the window on to each row.
 */
#include "features/city/windows/EmbassyDialog.h"

#include <algorithm>

#include "app/events/Troops.h"
#include "data/stores/CityStore.h"
#include "protocol/City.h"
#include "protocol/Union.h"
#include "routes/Alliance.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/City.h"
#include "ui/widgets/faces/FlagFace.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"
#include "util/json/TryRead.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Union = VTProtocol::Union;
namespace City = VTProtocol::City;

namespace {

constexpr auto kNoAlliance = "--";

/// Sends a request of a row or of the troops tab, whose reply the embassy window waits for while it is open.
template <class Request, class OnReply>
void sendForEmbassy(const Owner<EmbassyDialog>& window, const Request& request, OnReply onReply) {
    // The request goes out even when the window is gone; a null window merely means that nobody
    // waits for the reply.
    sendRequest(request);
    if (EmbassyDialog* embassy = window.get()) {
        // The callback holds a bare pointer to the window, which works because the wait belongs to
        // that same window and ends with it.
        embassy->await<VTProtocol::ReplyOf<Request>>(
            [embassy, onReply](const VTProtocol::ReplyOf<Request>& reply) { onReply(*embassy, reply); });
    }
}

}  // namespace

// ---- A stationed march

void UnionTroopItem::bind() {
    setTouchEnabled(true);
    setTapListener([this] { routes::showTroopDetail(troop_); });
    onTap("btn_kick", [this] {
        // The confirm callback gets copies of the id and the window handle and never touches the
        // row, since a refresh can remove every row while the warning is still up.
        const int troopId = troop_.id;
        showWarning(*this, {.title = tr("ui_common_txt_kickback_title"),
                            .content = tr("ui_common_txt_kickback_content"),
                            .plainText = true,
                            // The march leaves the list with the news that it has gone home.
                            .onConfirm = [embassy = embassy_, troopId] {
                                sendForEmbassy(embassy, City::KickBackFieldTroopRequest{.troopId = troopId},
                                               [](EmbassyDialog&, const City::KickBackFieldTroopResponse&) {});
                            }});
    });
}

// The march is copied into the row first, because the tap listener and the ticking duration read
// troop_ long after this call. The closing update(0) fills in the duration at once instead of
// leaving it to the first scheduled tick.
void UnionTroopItem::prepareShow(const MemReportTroop& troop, const Owner<EmbassyDialog>& embassy) {
    troop_ = troop;
    embassy_ = embassy;
    setText("text_user_name", troop.username);
    // An empty hero name leaves the label with the text it already has.
    if (!troop.heroname.empty()) setText("text_union_name", troop.heroname);
    setText("text_arrive_time", TimeUtil::formatTimeSecondsToDate(troop.endtime));
    update(0);
    scheduleUpdate();
}

void UnionTroopItem::update(float) {
    // The stay counts from the march's end time by the server's clock: an end time of 1000 at
    // server second 1090 gives a duration of 90 seconds.
    setText("text_stay_duration", TimeUtil::getDurationStringSeconds(serverSeconds() - troop_.endtime));
}

// ---- The troops tab

void UnionTroopPanel::bind() {
    list_ = child<ListView>("listview_troops");
    allow_ = child<CheckBox>("ckb_allow");
    flagPlace_ = child("pnl_avatar");
    onTap("btn_enter_union", [] {
        ViewController::getInstance().removeAllDialogs();
        routes::showUnion();
    });
    onTap("btn_join_union", [] {
        ViewController::getInstance().removeAllDialogs();
        routes::showUnionFind();
    });
    allow_->setToggleListener([this](bool allowed) {
        // What gets stored is the value in the reply, not the one tapped, so the next refresh sets
        // the box to what the server answered.
        sendForEmbassy(embassy_, Union::AllowTroopsRequest{.allowTroops = allowed},
                       [](EmbassyDialog& embassy, const Union::AllowTroopsResponse& reply) {
                           embassy.setAllowed(reply.allowTroops);
                       });
    });
    setShown("btn_enter_union", true);
}

// The two lists are complements: one group of widgets shows for a member, the other for a player
// without an alliance, so a new widget belongs in exactly one of them.
void UnionTroopPanel::prepareShow(bool inAlliance) {
    inAlliance_ = inAlliance;
    for (const char* member : {"text_union_name", "btn_enter_union", "label_union_name", "lbl_is_allowed", "ckb_allow"})
        setShown(member, inAlliance);
    for (const char* outsider : {"lbl_nounion_txt", "lbl_nounion_txt_1", "btn_join_union"})
        setShown(outsider, !inAlliance);
}

// Redraws the whole tab from the state instead of patching it, so it can be called after any
// change. The rows take a copy of embassy_, which therefore has to be set beforehand.
void UnionTroopPanel::refresh(const StationedTroops& stationed) {
    setText("text_union_name", stationed.inAlliance ? stationed.allianceName : kNoAlliance);
    setShown("btn_enter_union", stationed.inAlliance);
    allow_->setSelected(stationed.allowed);

    list_->removeAllItems();
    for (const MemReportTroop& troop : stationed.troops) {
        auto* row = engine::create<UnionTroopItem>();
        // A row that cannot be made is skipped, while the count below still comes from the list of
        // marches and not from the rows.
        if (!row) continue;
        row->prepareShow(troop, embassy_);
        list_->pushBackItem(row);
    }
    // Two marches in an embassy of level 5 end the text with "2/5", as the capacity is the
    // building's level.
    setText("text_troop_count", tr("embassy_txt_troopcount") + std::to_string(stationed.troops.size()) + "/" +
                                    std::to_string(stationed.capacity));

    // One flag at most: a refresh replaces the one before.
    flagPlace_->removeAllChildren();
    // Flag 0 stands for no flag, which is also what a player outside an alliance gets. The place
    // has been emptied by now, so it stays blank.
    if (stationed.flagId == 0) return;
    auto* flag = engine::create<FlagFace>();
    if (!flag) return;
    flag->refreshByFlagId(stationed.flagId);
    flag->setFaceSize(flagPlace_->size());
    flagPlace_->addChild(flag);
}

// ---- The window

EmbassyDialog::EmbassyDialog() : BuildingFunctionDialog(DialogType::EmbassyDialog) {}

void EmbassyDialog::bind() {
    BuildingFunctionDialog::bind();
    addTabs<General2TabGroup>({tr("common_building_tab_info"), tr("embassy_tab_troops")},
                              {makeInfoPanel(), [this]() -> Widget* {
                                   auto* troops = engine::create<UnionTroopPanel>();
                                   if (!troops) return nullptr;
                                   // This has to come before fillTroopPanel, which creates rows
                                   // that copy the panel's window handle. Filling here also gives
                                   // a tab made after the reply the state that is already kept.
                                   troops->setEmbassy(this);
                                   pages().addChild(troops);
                                   fillTroopPanel(*troops);
                                   return troops;
                               }});

    listen<TroopKickedBack>([this](const MemReportTroop& troop) {
        // Marches are matched by id, so news of a march that is not in the list removes nothing
        // and just redraws the tab.
        std::erase_if(stationed_.troops, [&](const MemReportTroop& stationed) { return stationed.id == troop.id; });
        refreshTroopPanel();
    });
}

void EmbassyDialog::refreshTroopPanel() {
    // Without a troops tab as the current page there is nothing to draw, and the change simply
    // stays in stationed_.
    if (auto* troops = pages().current<UnionTroopPanel>()) fillTroopPanel(*troops);
}

void EmbassyDialog::fillTroopPanel(UnionTroopPanel& panel) {
    const MemBuilding* embassy = cityStore().getBuilding(buildingId());
    // The capacity is looked up at each fill and not taken from the reply, so it follows the
    // building's level in the store. A building the store does not know gives 0.
    stationed_.capacity = embassy ? embassy->level : 0;
    panel.prepareShow(stationed_.inAlliance);
    panel.refresh(stationed_);
}

void EmbassyDialog::extraBuildingInfo(const Json::Value& reply) {
    const Json::Value& alliance = json::member(reply, "union");
    // The presence of a name decides membership; the name, tag and flag that follow all depend on
    // it. Tag "ABC" and name "Wolves" become "[ABC] Wolves".
    stationed_.inAlliance = json::has(alliance, "unionName");
    stationed_.allianceName = stationed_.inAlliance ? "[" + json::toString(json::member(alliance, "unionTag")) + "] " +
                                                          json::toString(json::member(alliance, "unionName"))
                                                    : std::string();
    stationed_.flagId = stationed_.inAlliance ? json::toInt(json::member(alliance, "unionFlag")) : 0;
    // The marches may lie inside the alliance object or at the top of the reply; the inner list
    // wins when both are there.
    const Json::Value& troops =
        json::has(alliance, "unionTroops") ? json::member(alliance, "unionTroops") : json::member(reply, "unionTroops");
    // Each reply replaces the list as a whole, so without this a second reply would show the same
    // marches twice.
    stationed_.troops.clear();
    for (const Json::Value& troop : json::elements(troops)) {
        // An entry that cannot be read is left out, and the others are still kept.
        if (auto march = json::tryRead<MemReportTroop>(troop, "a stationed march")) stationed_.troops.push_back(*march);
    }
    // Exactly 1 means allowed; any other number counts as not allowed.
    stationed_.allowed = json::toInt(json::member(reply, "allowTroop")) == 1;
    refreshTroopPanel();
}
