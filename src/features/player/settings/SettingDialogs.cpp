/*
 * Drives the main settings page and two of the pages it opens, the display tags and the
 * push-message switches. Widgets are fetched and wired in `bind`, and `prepareShow` fills them
 * with current values. The two list pages share `fillList`, where a row's index is also its enum
 * value, so the tables at the top must keep the order of their enums. A tag is written to
 * `Settings` the moment it is toggled, while the push switches are only read back and sent when
 * their page is left. The server's name outlives the page in a static string.
 */
#include "features/player/settings/SettingDialogs.h"

#include "app/AccountManager.h"
#include "app/audio/AudioManager.h"
#include "app/events/App.h"
#include "app/events/City.h"
#include "app/events/Login.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "features/player/menu/WebPageDialogs.h"
#include "features/player/settings/BindDialogs.h"
#include "features/player/settings/ServerDialogs.h"
#include "features/player/settings/SettingPages.h"
#include "net/NetHttpManager.h"
#include "platform/GCMManager.h"
#include "platform/RenderPlatform.h"
#include "platform/SupportPlatform.h"
#include "platform/ZKSDKManager.h"
#include "protocol/Event.h"
#include "protocol/Http.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/input/SettingBar.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

constexpr float kScrollUpSeconds = 0.3f;
// Seconds per frame, about 0.033 here. The 1.0 matters: an integer 1 / 30 would give 0.
constexpr double kLowFrameInterval = 1.0 / 30;
constexpr double kFrameInterval = 1.0 / 60;
constexpr auto kDark = "KarthaneUI/common_ui/common_ui_back_black.jpg";

/// A child of the settings' scrolling content.
std::string inContent(std::string_view path) {
    return "scrollview_content/" + std::string(path);
}

// Pairs a caption with a pointer to its setting, so that one row class can read and write
// whichever setting it stands for.
struct Tag {
    const Setting<bool>* setting;
    const char* label;
};

/// By `SetTagZoneType`.
const std::array kTags{
    Tag{&Settings::kHideBuildingNames, "setting_tag_set_item_buildingname"},
    Tag{&Settings::kHideTaskTag, "setting_tag_set_item_tasktag"},
    Tag{&Settings::kHideBuildingStates, "setting_tag_set_item_buildingstate"},
    Tag{&Settings::kHideFlags, "setting_tag_set_item_flag"},
    Tag{&Settings::kLowFrameRate, "setting_tag_set_item_lowframerate"},
    Tag{&Settings::kHideTroopPaths, "setting_tag_set_item_troop_path"},
};

struct Group {
    const char* title;
    const char* description;
};

// Indexed by `PersonalizeListItemType`. The size is fixed at six, so an entry left out would still
// compile and leave null text keys in the last place.
const std::array<Group, settings::kNotificationGroups> kGroups{{
    {"setting_notification_title_troop", "setting_personalize_content_troop"},
    {"setting_notification_title_command", "setting_personalize_content_command"},
    {"setting_notification_title_queue", "setting_personalize_content_queue"},
    {"setting_notification_title_enemyinfo", "setting_personalize_content_alert"},
    {"setting_notification_title_union", "setting_personalize_content_union"},
    {"setting_notification_title_system", "setting_personalize_content_system"},
}};

// The enum value is the index: `LowFrameRate` is 4 and finds the fifth entry. `at` throws for a
// value past the table.
const Tag& tagOf(SetTagZoneType tag) {
    return kTags.at(static_cast<std::size_t>(tag));
}

/// A row for each kind from 0, in order.
template <class Item, class Kind>
std::vector<Item*> fillList(ListView& list, std::size_t kinds) {
    // Clearing first keeps a page that is prepared twice from listing its rows twice. Callers
    // replace their old row pointers with the returned ones.
    list.removeAllItems();
    std::vector<Item*> items;
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        auto* item = create<Item>();
        // Stops at the first row that cannot be made instead of skipping it, so that a row's index
        // still equals its kind. A failure at kind 3 returns three rows, 0 to 2.
        if (!item) break;
        item->prepareShow(static_cast<Kind>(kind));
        list.pushBackItem(item);
        items.push_back(item);
    }
    return items;
}

bool isBound(const MemAccountBinding& binding) {
    return binding.emailBound || binding.facebookBound || binding.googleBound;
}

// Looks for the marks anywhere in the package name, not just at its end: both "com.game.uc" and
// "com.ucgame" count.
bool soldWithoutForum() {
    const std::string package = SupportPlatform::getPackageName();
    return package.find(".uc") != std::string::npos || package.find(".wdj") != std::string::npos;
}

}  // namespace

std::string& currentServerName() {
    // Made on the first call and empty until an answer is stored. As it lasts until the program
    // ends, a page opened later can show the name at once.
    static std::string name;
    return name;
}

MainSettingDialog::MainSettingDialog()
    : SettingPage(DialogType::MainSettingDialog, "KarthaneUI/game_main_ui_setting_dialog_zk.json",
                  {.background = kDark, .title = "setting_dialog_title", .edge = DialogSlideDirection::Bottom}) {}

void MainSettingDialog::bind() {
    SettingPage::bind();
    const auto path = inContent;
    // Binding is offered from its own prompt; here the logout takes the place of both buttons.
    auto* bindButton = child(path("panel_account/btn_bind"));
    auto* logout = child(path("panel_account/btn_logout_mail"));
    bindButton->setEnabled(false);
    // The midpoint of the two buttons: with x at 300 and 100, the logout moves to 200.
    logout->setPositionX((logout->position().x + bindButton->position().x) / 2);
    if (soldWithoutForum()) setShown(path("panel_forum"), false);
    for (const char* unused : {"btn_ios_rc", "btn_ios_debug", "btn_apk_rc", "btn_apk_debug"}) {
        setShown(path("panel_servers/" + std::string(unused)), false);
    }

    onTap(path("panel_account/btn_bind"), [] { openDialog<BindChooseDialog>(); });
    onTap(path("panel_account/btn_logout_mail"), [] { ZKSDKManager::getInstance().logoutZK(); });
    onTap(path("panel_feedback/btn_feedback"), [] { SupportPlatform::sendReportEMail(); });
    onTap(path("panel_language/btn_change_language"), [] { openDialog<SettingLanguageDialog>(); });
    onTap(path("panel_servers/btn_change_server"), [] { openDialog<SelectServerDialog>(); });
    onTap(path("panel_chatrule/btn_chatrule"), [] { openDialog<ChatRuleDialog>(); });
    onTap(path("panel_chatrule/btn_serviceterms"), [] { openDialog<ServiceTermDialog>(); });
    onTap(path("panel_notifications/btn_personalize"), [] { openDialog<PersonalizeDialog>(); });
    onTap(path("panel_tag/btn_tag"), [] { openDialog<SetTagDialog>(); });
    onTap(path("panel_forum/btn_forum"), [] { SupportPlatform::openForum(); });

    AudioManager& audio = AudioManager::getInstance();
    // The box says "on" but the manager takes "mute", hence the negation here, for the effects
    // below and again in `prepareShow`: ticking the box passes false.
    child<CheckBox>(path("panel_sound/checkbox_toggle_music"))->setToggleListener([&audio](bool on) {
        audio.toggleMusicMute(!on);
    });
    child<CheckBox>(path("panel_sound/checkbox_toggle_sound"))->setToggleListener([&audio](bool on) {
        audio.toggleEffectMute(!on);
    });

    using namespace LogicTriggerEvent;
    // A binding may be made while this page is open, so each of the three events redraws the
    // account line and the caption.
    listenToAll<EmailBound, FacebookBound, GoogleBound>([this] { refreshBoundView(); });
    listen<PanelsRefreshed>([this] { child<ScrollView>("scrollview_content")->scrollToTop(kScrollUpSeconds); });
}

void MainSettingDialog::prepareShow() {
    const auto path = inContent;
    setText(path("panel_language/text_current_language"),
            tr("setting_language_" + LocalizationManager::getInstance().getCurrentLocaleString()));
    const AudioManager& audio = AudioManager::getInstance();
    child<CheckBox>(path("panel_sound/checkbox_toggle_sound"))->setSelected(!audio.isEffectMute());
    child<CheckBox>(path("panel_sound/checkbox_toggle_music"))->setSelected(!audio.isMusicMute());
    refreshBoundView();
    // Shows the remembered name before asking, so that the label has something to show while the
    // answer is awaited. It is empty until a first answer has come.
    setText(path("panel_servers/text_current_server_name"), currentServerName());
    askServerName();
}

void MainSettingDialog::askServerName() {
    const int serverId = StringUtil::toInt(AccountManager::getInstance().getLastServerLogined().serverId);
    // Both services are asked; the first answer fills the label, and the other finds no one waiting.
    NetHttpManager::getInstance().getServerByIdOld(serverId);
    NetHttpManager::getInstance().getServerById(serverId);
    await<Http::GetServerByIdResponse>(
        [this](const Http::GetServerByIdResponse& reply) {
            // Stored as well as shown, so that the next opening starts from this name.
            currentServerName() = reply.server.name;
            setText(inContent("panel_servers/text_current_server_name"), reply.server.name);
        },
        {.busy = false});
}

// Runs on opening and after each binding event. The line shows the platform nickname whichever
// account is bound; only the caption depends on the binding, and one of the three is enough to
// change it.
void MainSettingDialog::refreshBoundView() {
    setText(inContent("panel_account/text_email"), ZKSDKManager::getInstance().platformNickName);
    const bool bound = isBound(playerStore().accountBinding);
    setText(inContent("panel_account/btn_bind"), tr(bound ? "setting_btn_already_bind" : "setting_btn_bind"));
}

void MainSettingDialog::onExit() {
    // The toggles reach the audio manager as they happen; the commit is left until the page
    // closes, so several changes need just one.
    AudioManager::getInstance().commitSetting();
    SettingPage::onExit();
}

void SetTagListItem::bind() {
    box_ = child<CheckBox>("set_tag_checkbox");
    box_->setToggleListener([this](bool selected) { onToggled(selected); });
}

void SetTagListItem::prepareShow(SetTagZoneType tag) {
    tag_ = tag;
    setText("text_name", tr(tagOf(tag).label));
}

bool SetTagListItem::isSelected() const {
    return box_->isSelected();
}

// Call after `prepareShow`, which sets `tag_`; before that the row would read the setting of
// `BuildingName`, the default.
void SetTagListItem::setFromSetting() {
    box_->setSelected(tagOf(tag_).setting->get());
}

void SetTagListItem::onToggled(bool selected) {
    playEffect("music/click_button.ogg");
    // Stored before the event goes out, so that a listener reading the setting finds the new
    // value.
    tagOf(tag_).setting->set(selected);
    // The frame rate is applied right here: ticked gives 1/30 of a second per frame, unticked
    // 1/60. The other tags have no step of their own and rely on the event.
    if (tag_ == SetTagZoneType::LowFrameRate) {
        RenderPlatform::setAnimationInterval(selected ? kLowFrameInterval : kFrameInterval);
    }
    // The tag travels as its number: ticking `Flag` sends 3 and true. Reordering the enum would
    // change what listeners receive.
    trigger<LogicTriggerEvent::DisplaySettingSwitched>(static_cast<int>(tag_), selected);
}

SetTagDialog::SetTagDialog()
    : SettingPage(DialogType::SetTagDialog, "KarthaneUI/game_main_ui_setting_dialog_tag_set.json",
                  {.title = "setting_header_tag_set"}) {}

void SetTagDialog::bind() {
    SettingPage::bind();
    list_ = child<ListView>("listview_languages");
}

void SetTagDialog::prepareShow() {
    items_ = fillList<SetTagListItem, SetTagZoneType>(*list_, kTags.size());
    for (SetTagListItem* item : items_) item->setFromSetting();
}

void PersonalizeListItem::bind() {
    bar_ = child<SettingBar>("setting_bar");
    bar_->setTags(tr("setting_notification_state_off"), tr("setting_notification_state_quiet"),
                  tr("setting_notification_state_on"));
}

void PersonalizeListItem::prepareShow(PersonalizeListItemType type) {
    const Group& group = kGroups.at(static_cast<std::size_t>(type));
    setText("personalize_item_bg/personalize_item_title", tr(group.title));
    bar_->setContent(tr(group.description));
}

int PersonalizeListItem::getSettingState() const {
    return static_cast<int>(bar_->getSettingBarState());
}

void PersonalizeListItem::setSettingState(int state) {
    const auto position = static_cast<SettingBarState>(state);
    // The lower bound is checked on the number and the upper one against `Right`, the last
    // position accepted.
    if (state < 0 || position > SettingBarState::Right) return;
    bar_->setSettingBarState(position);
}

PersonalizeDialog::PersonalizeDialog()
    : SettingPage(DialogType::PersonalizeDialog, "KarthaneUI/game_main_ui_setting_dialog_personalize_dialog.json",
                  {.background = kDark, .title = "setting_header_notification"}) {}

void PersonalizeDialog::bind() {
    SettingPage::bind();
    list_ = child<ListView>("listview_personalize");
}

void PersonalizeDialog::prepareShow() {
    items_ = fillList<PersonalizeListItem, PersonalizeListItemType>(*list_, kGroups.size());
    // The rows are made before asking, because `apply` needs all six of them to put the answer in.
    // Until it comes, the bars stand at their initial positions.
    request(Event::GetGcmRegSettingRequest{},
            [this](const Event::GetGcmRegSettingResponse& reply) { apply(reply.setting); });
}

// Reads the bars in group order. A group without a row stays 0: with four rows, the last two
// entries are 0.
settings::NotificationStates PersonalizeDialog::states() const {
    settings::NotificationStates states{};
    for (std::size_t group = 0; group < items_.size() && group < states.size(); ++group) {
        states[group] = items_[group]->getSettingState();
    }
    return states;
}

void PersonalizeDialog::apply(const std::string& setting) {
    // With a row missing, `loaded_` stays false, so leaving the page does not send zeros for
    // groups that were never shown.
    if (items_.size() != settings::kNotificationGroups) return;
    // Set before the text is unpacked, so a reply with too few numbers also counts as read: the
    // bars stay as they are, and leaving saves those positions.
    loaded_ = true;
    // The bars' present states are the fallback for single bad values: "0,5,1,0,0,2" sets five
    // bars and leaves the second alone.
    const auto read = settings::unpackNotifications(setting, states());
    if (!read) return;
    for (std::size_t group = 0; group < items_.size(); ++group) items_[group]->setSettingState((*read)[group]);
}

void PersonalizeDialog::onExit() {
    // Tests and clears the flag in one step, so that one load leads to one save. Leaving before
    // the reply sends nothing; otherwise the bars' initial positions would replace what the server
    // keeps.
    if (std::exchange(loaded_, false)) {
        const settings::NotificationStates kept = states();
        // The platform takes the six states as separate arguments and the server takes them as one
        // text. Both come from the same snapshot, so they agree.
        GCMManager::getInstance().callPlatformSaveGcmSetting(kept[0], kept[1], kept[2], kept[3], kept[4], kept[5]);
        sendRequest(Event::SettingGcmRegRequest{.gcmValue = settings::packNotifications(kept)});
    }
    SettingPage::onExit();
}
