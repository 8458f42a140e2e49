/*
 * Lets the player's current city give commands to other cities, through a main dialog, a
 * confirmation, a table of commands a day and a list of cities to aim at. The main dialog owns the
 * target, the counts and the log. A chosen method goes through the confirmation while commands
 * remain, and both ways send the same request and update the same counts from the reply. The city
 * list only hands back a tile, and the table asks the server for its own figures.
 */
#include "features/world/tiles/CityCommandDialog.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/world/WorldPictures.h"
#include "protocol/World.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace World = VTProtocol::World;

namespace {

/// A method's button, its picture and the key of its explanation; the last two methods explain each other's way.
struct MethodLook {
    const char* button;
    const char* picture;
    const char* explanation;
};
// Indexed by the method's number, which is also what is sent as governType and what picks the name
// in command_ui_method_list. A new row or another order has to agree with GovernCityType.
constexpr std::array<MethodLook, kGovernMethods> kMethods{{
    {"btn_shoushui", "KarthaneUI/world_ui/city_command_item_shoushui.jpg", "command_ui_detail_des_0"},
    {"btn_chouding", "KarthaneUI/world_ui/city_command_item_chouding.jpg", "command_ui_detail_des_1"},
    {"btn_zhengliang", "KarthaneUI/world_ui/city_command_item_zhengliang.jpg", "command_ui_detail_des_2"},
    {"btn_shoubian", "KarthaneUI/world_ui/city_command_item_shoubian.jpg", "command_ui_detail_des_4"},
    {"btn_caijun", "KarthaneUI/world_ui/city_command_item_caijun.jpg", "command_ui_detail_des_3"},
}};

// Ranks run from 0 to this number inclusive, so there are twelve names.
constexpr int kHighestRank = 11;
constexpr int kLargestCoordinate = 500;
constexpr const char* kCityTypeNames[] = {"city_type_countycity", "city_type_chow", "city_type_provincialcity",
                                          "city_type_capitalcity"};
constexpr const char* kBackLight = "KarthaneUI/world_ui/world_ui_item_bg_light.png";
constexpr const char* kBackDark = "KarthaneUI/world_ui/world_ui_item_bg_dark.png";
constexpr const char* kOwnRank = "KarthaneUI/main_ui/building_level_detail.png";
constexpr int kCoordinateDigits = 3;
constexpr float kInputFontSize = 30;
constexpr float kLogWidth = 600;
constexpr float kLogMargin = 12;

std::string methodName(int method) {
    return trAtOrUnknown("command_ui_method_list", method);
}

// City types count from 1 and the table from 0: type 3 reads entry 2, city_type_provincialcity.
// Any type outside 1 to 4 gives an empty name.
std::string cityTypeName(int type) {
    if (type < 1 || type > static_cast<int>(std::size(kCityTypeNames))) return {};
    return tr(kCityTypeNames[type - 1]);
}

/// A rank name; a rank beyond the table reads as the first.
std::string rankName(int rank) {
    return trAt("rank_name", rank >= 0 && rank <= kHighestRank ? rank : 0);
}

int realNobility() {
    const auto& info = playerStore().realNobilityInfo;
    // A player whose nobility has not been loaded counts as rank 0, the first.
    return info ? info->id : 0;
}

std::string placeOf(int tileId) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    return fmt::format("({}, {})", tile.x, tile.y);
}

/// The picture of the player's current city, as the map shows it.
std::string currentCityPicture() {
    const int uid = playerStore().user.uid == world_pictures::kBarbarianUid ? world_pictures::kBarbarianUid
                                                                            : playerStore().user.uid;
    // A fixed figure in place of the city's own, so this picture does not change as the city
    // grows.
    constexpr int kGrownCity = 20;
    return world_pictures::cityImageName(uid, cityStore().city.type, kGrownCity);
}

// The request is made through the waiter, so the dialog passed here is the one that waits for the
// reply. The commanding city is read at the moment of sending.
void sendCommand(BaseDialog& waiter, GovernCityType method, TilePosition target,
                 std::function<void(const World::GovernOthersResponse&)> then, bool busy) {
    waiter.request(World::GovernOthersRequest{.cityId = cityStore().getCurrentCityId(),
                                              .governType = static_cast<int>(method),
                                              .targetCid = target.tileId()},
                   std::move(then), {.busy = busy});
}

}  // namespace

// ---- A line of the log

GovernLogItem::GovernLogItem() : GameWidget("KarthaneUI/world_county_city_command_govern_log_dlg.json") {}

std::string GovernLogItem::textOf(const MemGovernLog& log) {
    const TilePosition target = TilePosition::fromTileId(log.target_id);
    // The target's name is a player's; the text is markup.
    const std::string name = StringUtil::xmlEscape(log.targetCityName);
    const std::string key = fmt::format("command_ui_des_method_{}", log.type);
    const std::string prefix = TimeUtil::formatTimeSecondsToTime(log.time) + "   ";
    // An unknown method gives an empty text, which prepareShow() takes as a sign to leave the row
    // alone. This check also keeps the cast below within the known methods.
    if (log.type < 0 || log.type >= kGovernMethods) return {};
    // A command that brought nothing has a text of its own, under the same key with _nothing
    // added, and that text takes no number.
    if (log.count <= 0) return prefix + tr(key + "_nothing", target.x, target.y, name);
    const std::string soldier = StringUtil::getSoldierTypeString(log.object_id);
    switch (static_cast<GovernCityType>(log.type)) {
        case GovernCityType::BorderGuard:
            // This text names the soldiers twice, the second time with double the number: a count
            // of 50 reads 50 and 100. The doubling is done in 64 bits, as a count above
            // 1,073,741,823 would overflow 32.
            return prefix + tr(key, target.x, target.y, log.count, soldier, 2 * static_cast<std::int64_t>(log.count),
                               soldier, name);
        case GovernCityType::Disbandment: return prefix + tr(key, target.x, target.y, log.count, soldier, name);
        default: return prefix + tr(key, target.x, target.y, log.count, log.count, name);
    }
}

void GovernLogItem::prepareShow(const MemGovernLog& log) {
    const std::string text = textOf(log);
    auto* label = find<Label>("lbl_content");
    if (text.empty() || !label) return;
    label->setText(text);
    // The width is fixed first and the height left at 0, so that the text wraps at 600 and its
    // real height can be measured. Setting the row's size before that would use a height that does
    // not belong to the wrapped text.
    label->setContentSize({kLogWidth, 0});
    const float height = label->textSize().height;
    label->setContentSize({kLogWidth, height});
    setContentSize({kLogWidth, height + 2 * kLogMargin});
    // Puts the label in the middle of the row. A text 50 high makes a row of 50 + 2 * 12 = 74 and
    // a label at 12 + 25 = 37.
    label->setPosition({label->position().x, kLogMargin + height / 2});
}

// ---- The commands

CityCommandDialog::CityCommandDialog()
    : BaseDialog(DialogType::CityCommandDialog, "KarthaneUI/world_county_city_command_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void CityCommandDialog::bind() {
    Director::get().spriteFrames().loadSheet(world_pictures::kTileSheet);
    list_ = child<DynamicAnimateVListView>("pnl_today_command/list_log");
    inputX_ = child<EditText>("panel_position_x/panel_num_x/edit_x");
    inputY_ = child<EditText>("panel_position_y/panel_num_y/edit_y");
    child("img_city_back/lbl_remain_time");
    // Hidden until prepareShow() has put the right picture in, so the layout's own picture is
    // never seen.
    setShown("img_city_back/img_city_type", false);
    for (int method = 0; method < kGovernMethods; ++method) {
        const std::string button = std::string("pnl_command_item/") + kMethods[static_cast<std::size_t>(method)].button;
        setText(button + "/btn_dis/lbl_content", methodName(method));
        // The number is captured by value, because the taps come long after the loop has ended.
        // The button and its btn_dis child share the handler, so either one answers.
        const auto chosen = [this, method] { choose(static_cast<GovernCityType>(method)); };
        onTap(button, chosen);
        onTap(button + "/btn_dis", chosen);
    }
    for (EditText* input : {inputX_, inputY_}) {
        input->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kCoordinateDigits,
                       EditTextFilterType::Digits, EditTextIMEOption::Done);
        input->setFontSize(kInputFontSize);
        input->setFontColor(kBlack);
    }
    inputX_->addTextChangedEvent([this](EditTextEventType event) {
        // Read only when typing has ended; a clamp at each key would rewrite the field under the
        // player's fingers.
        if (event == EditTextEventType::Ended) readInput(*inputX_, x_);
    });
    inputY_->addTextChangedEvent([this](EditTextEventType event) {
        if (event == EditTextEventType::Ended) readInput(*inputY_, y_);
    });
    closeOn("btn_back");
    onTap("img_city_back/btn_detail", [] { openDialog<CommandCountInfoDialog>(); });
    onTap("btn_choose", [this] {
        auto* cities = prepareDialog<CommandCityListDialog>();
        if (!cities) return;
        // The list dialog keeps this callback, so it is tied to the lifetime of this dialog's
        // stage and does not reach a dialog that has gone.
        cities->setOnChosen(stageLifetime().guard([this](TilePosition tile) { setEditBoxContent(tile.x, tile.y); }));
        ViewController::getInstance().showDialog(cities);
    });
    setEditBoxContent(0, 0);
}

// The reference is x_ or y_, so one method serves both fields. A typed 742 is stored as 500, and
// the call below writes it back so that the field shows what will be used.
void CityCommandDialog::readInput(EditText& input, int& into) {
    into = std::clamp(StringUtil::toInt(input.getStringValue()), 0, kLargestCoordinate);
    setEditBoxContent(x_, y_);
}

// Sets the stored numbers and both fields together. Every change of the target in this dialog
// comes through here, so that the two cannot drift apart.
void CityCommandDialog::setEditBoxContent(int x, int y) {
    x_ = std::clamp(x, 0, kLargestCoordinate);
    y_ = std::clamp(y, 0, kLargestCoordinate);
    inputX_->setText(std::to_string(x_));
    inputY_->setText(std::to_string(y_));
}

void CityCommandDialog::prepareShow() {
    const CityStore& data = cityStore();
    setImage("img_city_back/img_city_type", currentCityPicture());
    setShown("img_city_back/img_city_type", true);
    setText("img_city_back/lbl_city_name", data.city.name + placeOf(data.getCurrentCityId()));
    // Off until the reply is there, so that a list still waiting does not look like an empty log.
    list_->setEmptyPanelEnabled(false);
    request(World::GetGovernGeneralInfoRequest{.cityId = data.getCurrentCityId()},
            [this](const World::GetGovernGeneralInfoResponse& reply) {
                // With 5 commands allowed and 2 given, 3 remain and the next is number 3.
                remaining_ = reply.maxGovernCount - reply.governCount;
                dailyMaximum_ = reply.maxGovernCount;
                nextNumber_ = reply.governCount + 1;
                refreshRemainTime();
                logs_.clear();
                showLogs(reply.userGovernLogList);
            });
}

void CityCommandDialog::refreshRemainTime() {
    setText("img_city_back/lbl_remain_time",
            tr("command_ui_lbl_remain_time") + "  " + StringUtil::formatIntWithComma(std::max(remaining_, 0)));
}

void CityCommandDialog::showLogs(std::vector<MemGovernLog> logs) {
    // The rows are filled by index from this member and not from the argument, so the logs have to
    // be stored before setRows() and kept as long as the list shows them.
    logs_ = std::move(logs);
    list_->setRows<GovernLogItem>(logs_.size(), [this](GovernLogItem& row, int index) {
        row.prepareShow(logs_[static_cast<std::size_t>(index)]);
        // Each row's height depends on how its text wraps, so the list learns it only after the
        // row has been filled.
        list_->notifyItemHeightChange(index, row.contentSize().height);
    });
    list_->setEmptyPanelEnabled(true);
}

void CityCommandDialog::choose(GovernCityType method) {
    // With no commands left, the confirmation is passed over and the request goes straight out,
    // which leaves the answer to the server.
    if (remaining_ <= 0) return command(method);
    if (auto* sure = prepareDialog<MakeCommandSureDialog>(nextNumber_, static_cast<int>(cityStore().city.type),
                                                          realNobility(), dailyMaximum_, method, target())) {
        // Set before the dialog is shown: without this link its confirm button would only close
        // it.
        sure->setCommands(this);
        ViewController::getInstance().showDialog(sure);
    }
}

void CityCommandDialog::command(GovernCityType method) {
    sendCommand(
        *this, method, target(),
        [this](const World::GovernOthersResponse& reply) {
            ViewController::getInstance().hideDialog(DialogType::MakeCommandSureDialog);
            // The counts move on from here without asking the server again; the log is replaced
            // whole by the reply's list.
            --remaining_;
            ++nextNumber_;
            refreshRemainTime();
            showLogs(reply.userGovernLogList);
        },
        false);
}

// ---- The confirmation

MakeCommandSureDialog::MakeCommandSureDialog()
    : BaseDialog(DialogType::MakeCommandSureDialog, "KarthaneUI/world_county_city_command_make_sure_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void MakeCommandSureDialog::bind() {
    for (const char* path : {"img_back/lbl_title", "img_back/img_icon/lbl_name", "img_back/lbl_intro"}) child(path);
    closeOn("img_back/btn_close");
    onTap("img_back/btn_sure", [this] {
        CityCommandDialog* commands = commands_.get();
        // The list's dialog may have closed meanwhile; then nothing is sent and this one just
        // closes.
        if (!commands) return hideDialog();
        // The list's dialog waits for the answer, so that it hears it even after this one has gone.
        sendCommand(
            *commands, method_, target_,
            [commands](const World::GovernOthersResponse& reply) {
                ViewController::getInstance().hideDialog(DialogType::MakeCommandSureDialog);
                // These steps repeat the reply handler of CityCommandDialog::command(), so a
                // change to one belongs in the other too.
                --commands->remaining_;
                ++commands->nextNumber_;
                commands->refreshRemainTime();
                commands->showLogs(reply.userGovernLogList);
            },
            true);
    });
}

void MakeCommandSureDialog::prepareShow(int commandNumber, int cityType, int nobility, int dailyMaximum,
                                        GovernCityType method, TilePosition target) {
    // Kept for the confirm button, which sends these and not what the list's dialog holds by then.
    method_ = method;
    target_ = target;
    const int index = static_cast<int>(method);
    setText("img_back/lbl_title", methodName(index));
    setText("img_back/img_icon/lbl_name", methodName(index));
    // Stands before the table is read, since the index comes from a cast; an unknown method gets
    // its titles but neither picture nor explanation.
    if (index < 0 || index >= kGovernMethods) return;
    const MethodLook& look = kMethods[static_cast<std::size_t>(index)];
    setImage("img_back/img_icon", look.picture);
    setText("img_back/lbl_intro",
            tr(look.explanation, commandNumber, cityTypeName(cityType), rankName(nobility), dailyMaximum));
}

// ---- The commands a day of each rank

CommandCountInfoItem::CommandCountInfoItem()
    : GameWidget("KarthaneUI/world_county_city_command_number_detail_dlg_nobility_item.json") {}

void CommandCountInfoItem::prepareShow(const MemCommandCount& counts, int row) {
    const int own = realNobility();
    const bool even = row % 2 == 0;
    // The row's index is its rank, because countsOf() puts rank n in row n. The other rows
    // alternate as though the player's own were not among them: with rank 3, rows 0 to 5 are
    // light, dark, light, own, dark, light.
    const char* back = row == own ? kOwnRank : (even == (row < own) ? kBackLight : kBackDark);
    setImage("img_back", back);
    setText("lbl_nobility", rankName(counts.nobility));
    setText("lbl_county", std::to_string(counts.county));
    setText("lbl_large", std::to_string(counts.shire));
    setText("lbl_province", std::to_string(counts.province));
    setText("lbl_capital", std::to_string(counts.capital));
}

CommandCountInfoDialog::CommandCountInfoDialog()
    : BaseDialog(DialogType::CommandCountInfoDialog, "KarthaneUI/world_county_city_command_number_detail_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void CommandCountInfoDialog::bind() {
    child<DynamicAnimateVListView>("img_back/pnl_count_list/list_count");
    closeOn("img_back/panel_header/btn_close");
}

// Turns the flat list, one entry for each rank and city type, into one row for each rank. An entry
// with rank 2, type 3 and count 4 sets the province cell of row 2 to 4. Cells without an entry
// keep their default, and of two entries for the same cell the later counts.
std::vector<MemCommandCount> CommandCountInfoDialog::countsOf(const std::vector<MemCountInfo>& entries) {
    std::vector<MemCommandCount> counts(kRanks);
    for (const MemCountInfo& entry : entries) {
        // The rank becomes an index next, so one outside the table is skipped here.
        if (entry.nobility < 0 || entry.nobility >= kRanks) continue;
        MemCommandCount& row = counts[static_cast<std::size_t>(entry.nobility)];
        row.nobility = entry.nobility;
        // Stays null for a city type outside 1 to 4, and the count is then dropped.
        int* cell = nullptr;
        switch (entry.cityType) {
            case 1: cell = &row.county; break;
            case 2: cell = &row.shire; break;
            case 3: cell = &row.province; break;
            case 4: cell = &row.capital; break;
            default: break;
        }
        if (cell) *cell = entry.count;
    }
    return counts;
}

void CommandCountInfoDialog::prepareShow() {
    counts_.assign(kRanks, MemCommandCount{});
    auto* list = find<DynamicAnimateVListView>("img_back/pnl_count_list/list_count");
    if (list) list->setEmptyPanelEnabled(false);
    request(World::GetGovernCountInfoRequest{},
            [this](const World::GetGovernCountInfoResponse& reply) {
                counts_ = countsOf(reply.countInfoList);
                // Looked up again when the reply arrives, so that no pointer from before the
                // request is relied on.
                auto* rows = find<DynamicAnimateVListView>("img_back/pnl_count_list/list_count");
                if (!rows) return;
                rows->setRows<CommandCountInfoItem>(counts_.size(), [this](CommandCountInfoItem& row, int index) {
                    row.prepareShow(counts_[static_cast<std::size_t>(index)], index);
                });
                rows->setEmptyPanelEnabled(true);
            },
            {.busy = false});
}

// ---- The cities in reach

CommandCityItem::CommandCityItem() : GameWidget("KarthaneUI/world_county_city_command_city_list_dlg_city_item.json") {}

void CommandCityItem::bind() {
    onTap("btn_select", [this] {
        // The tile is handed over before the dialog closes; a row without a handler only closes
        // it.
        if (onSelect_) onSelect_(TilePosition::fromTileId(city_.cid));
        ViewController::getInstance().hideDialog(DialogType::CommandCityListDialog);
    });
}

void CommandCityItem::prepareShow(const MemControlCity& city, int row) {
    // The row keeps its own city, because the tap that needs the id comes after this call.
    city_ = city;
    setImage("img_back", row % 2 == 1 ? kBackDark : kBackLight);
    // A city outside any alliance shows two dashes; otherwise the tag stands in brackets before
    // the name.
    setText("lbl_union", city.unionName.empty() ? "--" : "[" + city.unionTag + "] " + city.unionName);
    setText("lbl_user", city.userName);
    setText("lbl_city_info", city.cityName);
    setText("lbl_city_coor", placeOf(city.cid));
}

CommandCityListDialog::CommandCityListDialog()
    : BaseDialog(DialogType::CommandCityListDialog, "KarthaneUI/world_county_city_command_city_list_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void CommandCityListDialog::bind() {
    list_ = child<DynamicAnimateVListView>("img_back/pnl_city_list/list_city");
    closeOn("img_back/panel_header/btn_close");
}

void CommandCityListDialog::prepareShow() {
    requestPage();
}

// Asks for the next kPage cities and adds them to those already shown. Both indices are inclusive:
// with a page of 20, a start of 0 asks for 0 to 19 and the next call for 20 to 39.
void CommandCityListDialog::requestPage() {
    const int start = nextStart_;
    // Moved on before the request goes out, so that a row drawn again while waiting does not ask
    // for the same page twice.
    nextStart_ += kPage;
    request(
        World::GetGovernCityListRequest{
            .cityId = cityStore().getCurrentCityId(), .startIndex = start, .endIndex = start + kPage - 1},
        [this](const World::GetGovernCityListResponse& reply) {
            // Added at the end, so the rows already shown keep their index; setRows() then gets
            // the whole number and not just the new page's.
            cities_.insert(cities_.end(), reply.cityList.begin(), reply.cityList.end());
            list_->setRows<CommandCityItem>(cities_.size(), [this](CommandCityItem& row, int index) {
                row.prepareShow(cities_[static_cast<std::size_t>(index)], index);
                row.setOnSelect(onChosen_);
                // The last row of the pages asked so far asks for the next.
                if (index + 1 == nextStart_) requestPage();
            });
            list_->setEmptyPanelEnabled(true);
        },
        {.busy = false});
}
