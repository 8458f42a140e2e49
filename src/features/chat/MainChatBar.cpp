/*
 * Keeps the last two lines of three chat slots and draws the pair of the slot on show. Messages
 * enter from the stores while bind runs and from chat events afterwards; push formats each one,
 * shifts it into its slot and redraws if that slot is shown. An event can also light the dot of a
 * slot that the player does not see, and a redraw or a tab event puts it out. bind must come
 * first, because the redraw uses the widgets found there.
 */
#include "features/chat/MainChatBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ChatUtil.h"
#include "app/events/Chat.h"
#include "app/settings/Settings.h"
#include "data/GroupChatManager.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChannelPanel.h"
#include "features/chat/ChatRules.h"
#include "features/chat/EmotionTail.h"
#include "features/chat/private/MainChatPrivatePanel.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "util/LocalizationManager.h"
#include "util/SpecialUIUtil.h"

using namespace LogicTriggerEvent;

namespace {

using Slot = MainChatBar::Slot;

constexpr float kPulseSeconds = 1;
constexpr int kLongestName = 15;
constexpr auto kGroupColor = "#ff8040";

struct SlotLook {
    /// Under the channel button.
    const char* dot;
    const char* icon;
    const char* festivalIcon;
};

// Indexed by Slot through lookOf, so the entries must stay in the order World, Union, Private.
constexpr SlotLook kSlotLooks[] = {
    {"btn_switch_channel/img_new_msg_global", "KarthaneUI/main_ui/main_ui_bottom_chat_global.png",
     "KarthaneUI/special_ui/special_main_ui_bottom_chat_global.png"},
    {"btn_switch_channel/img_new_msg_union", "KarthaneUI/main_ui/main_ui_bottom_chat_union.png",
     "KarthaneUI/special_ui/special_main_ui_bottom_chat_union.png"},
    {"btn_switch_channel/img_new_msg_private", "KarthaneUI/main_ui/main_ui_bottom_chat_personal.png",
     "KarthaneUI/special_ui/special_main_ui_bottom_chat_personal.png"},
};

/// Whether the festival's skin dresses that part of the bar.
bool isFestive(std::string_view part) {
    // Both must hold: the setting at 1 or more, and the check for this part of the bar.
    return Settings::kSpecialUi.get() >= 1 && SpecialUIUtil::checkUINeedSpecial(part);
}

std::string layoutOfBar() {
    return isFestive("mainchatbar") ? "KarthaneUI/game_main_ui_special_bottom_chat_bar.json"
                                    : "KarthaneUI/game_main_ui_bottom_chat_bar.json";
}

const SlotLook& lookOf(Slot slot) {
    return kSlotLooks[static_cast<std::size_t>(slot)];
}

std::size_t at(Slot slot) {
    return static_cast<std::size_t>(slot);
}

// World and cross-server messages share one slot, as do private and group ones. An echo from
// another channel gets no slot, and its listener drops it.
std::optional<Slot> slotOf(ChatChannelType channel) {
    switch (channel) {
        case ChatChannelType::World:
        case ChatChannelType::CrossServer: return Slot::World;
        case ChatChannelType::Union: return Slot::Union;
        case ChatChannelType::Private:
        case ChatChannelType::Group: return Slot::Private;
        default: return std::nullopt;
    }
}

}  // namespace

// The layout is settled at construction. The channel keys ask about their own part in bind, so one
// can be festive without the other.
MainChatBar::MainChatBar() : GameWidget(layoutOfBar()) {}

void MainChatBar::bind() {
    festiveKeys_ = isFestive("mainchatbarswitchbtn");
    if (festiveKeys_) setImage("imageview_bg", "KarthaneUI/special_ui/special_main_ui_bottom_chat_back.jpg");
    // Set before the first push below: a push to the slot on show ends in refresh, which
    // dereferences this pointer.
    channelButton_ = child<engine::Button>("btn_switch_channel");
    for (const char* line : {"scr_msg/text_chat_top", "scr_msg/text_chat_bottom"}) {
        child<engine::Label>(line)->setMarkupEnabled(true);
    }
    for (std::size_t i = 0; i < std::size(kSlotLooks); ++i) {
        dots_[i] = child(kSlotLooks[i].dot);
        dots_[i]->runAction(
            engine::repeatForever(engine::sequence(engine::fadeOut(kPulseSeconds), engine::fadeIn(kPulseSeconds))));
        dots_[i]->setEnabled(false);
    }
    onTap("btn_switch_channel", [this] {
        // Steps to the next slot and wraps: from Private, (2 + 1) % 3 gives 0, World.
        switchToChannel(static_cast<Slot>((static_cast<int>(slot_) + 1) % kSlots));
        // Stored on a tap only, so the switch that prepareShow makes for a cross-server battle
        // leaves the player's choice alone.
        Settings::kChatBarChannel.set(static_cast<int>(slot_));
    });
    onTap("btn_chat", [this] { openChat(); });
    setTouchEnabled(true);
    setTapListener([this] { openChat(); });

    pushLast(Slot::World, &chatStore().globalChat.messages);
    pushLast(Slot::Union, &chatStore().unionChat.messages);
    std::vector<MemChatMessageItem> saved = ChatUtil::getInitMainBottomMessage();
    // The last line pushed stands lower, so the reversal puts the first saved message there, until
    // the rooms' lines follow.
    std::reverse(saved.begin(), saved.end());
    for (const MemChatMessageItem& message : saved) push(Slot::Private, message);
    // The rooms' latest lines share the private slot.
    for (const MemChatMessageItem& message : GroupChatManager::getInstance().getMainNewMessage()) {
        push(Slot::Private, message);
    }
    for (engine::Widget* dot : dots_) dot->setEnabled(false);

    listen<WorldChatArrived>(
        [this](const MemChatMessageItem& message) { onMessage(Slot::World, ChatChannelType::World, message); });
    listen<CrossServerChatArrived>(
        [this](const MemChatMessageItem& message) { onMessage(Slot::World, ChatChannelType::CrossServer, message); });
    listen<UnionChatArrived>(
        [this](const MemChatMessageItem& message) { onMessage(Slot::Union, ChatChannelType::Union, message); });
    listen<PrivateChatArrived>(
        [this](const MemChatMessageItem& message) { onMessage(Slot::Private, ChatChannelType::Private, message); });
    listen<GroupChatArrived>(
        [this](int, const MemChatMessageItem& message) { onMessage(Slot::Private, ChatChannelType::Group, message); });
    listen<OwnChatEchoed>([this](const MemChatMessageItem& echo) {
        if (const auto slot = slotOf(echo.channel)) onMessage(*slot, echo.channel, echo);
    });
    listen<WorldChatTabShown>([this] { setReadChannel(Slot::World); });
    listen<UnionChatTabShown>([this] { setReadChannel(Slot::Union); });
    listen<PrivateChatTabShown>([this] { setReadChannel(Slot::Private); });

    // Clamped because the number indexes the slot arrays: a stored 7 becomes 2, a stored -1
    // becomes 0.
    switchToChannel(static_cast<Slot>(std::clamp(Settings::kChatBarChannel.get(), 0, kSlots - 1)));
}

void MainChatBar::prepareShow(ChatDialogType type) {
    // Kept for openChat, which hands it to the dialog so that the first tab opens on the matching
    // channel.
    type_ = type;
    if (type != ChatDialogType::CrossBattle) return;
    lines_[at(Slot::World)] = {};
    pushLast(Slot::World, &chatStore().crossServerChat.messages);
    switchToChannel(Slot::World);
}

// Walks back from the end by at most two, stopping at the beginning, then pushes forward so that
// the newest comes last. Of five messages it pushes the fourth and the fifth; an empty list or a
// null pointer pushes nothing.
void MainChatBar::pushLast(Slot slot, const std::list<MemChatMessageItem>* messages) {
    constexpr std::size_t kLines = 2;
    if (!messages) return;
    auto from = messages->end();
    for (std::size_t i = 0; i < kLines && from != messages->begin(); ++i) --from;
    for (; from != messages->end(); ++from) push(slot, *from);
}

void MainChatBar::push(Slot slot, const MemChatMessageItem& message) {
    // A name longer than any that the game lets a lord take is cut like the words, so that both have room.
    MemChatMessageItem named = message;
    named.userName = chat::shortened(message.userName, kLongestName);
    std::string line = chat::barLine(named, playerStore().user);
    // A room's line gets a coloured tag in front. The translated tag is escaped because the whole
    // line is read as markup.
    if (message.channel == ChatChannelType::Group) {
        line = fmt::format("<font color='{}'>[{}]</font>{}", kGroupColor,
                           engine::escapeMarkup(tr("chat_ui_group_main_tag")), line);
    }
    auto& lines = lines_[at(slot)];
    // The newer line moves up to index 0 and the new one takes index 1; the former index 0 is
    // dropped.
    lines = {std::move(lines[1]), std::move(line)};
    auto& emotions = emotions_[at(slot)];
    // A share is not played as an emotion, even when its text matches one.
    const bool emotion = message.shareType == ChatShareType::None && chat::isEmotionText(message.chatMessage);
    // Shifted in step with the lines, with an empty entry where there is no emotion, so that
    // refresh can pair the two arrays by index.
    emotions = {std::move(emotions[1]), emotion ? message.chatMessage : std::string()};
    if (slot == slot_) refresh();
}

void MainChatBar::onMessage(Slot slot, ChatChannelType channel, const MemChatMessageItem& message) {
    push(slot, message);
    // The line is stored in either case; the dot is for news seen neither on the bar nor in the
    // dialog.
    if (slot != slot_ && !isShownInDialog(slot, channel)) dots_[at(slot)]->setEnabled(true);
}

bool MainChatBar::isShownInDialog(Slot slot, ChatChannelType channel) const {
    const auto* dialog = ViewController::getInstance().getDialog<MainChatDialog>();
    if (!dialog) return false;
    if (slot == Slot::Private) return dialog->privatePanel() != nullptr;
    // Compares the channel, not the slot, because the World slot takes both World and CrossServer
    // messages while a panel has one channel.
    return dialog->channelPanel() && dialog->channelPanel()->channel() == channel;
}

void MainChatBar::switchToChannel(Slot slot) {
    slot_ = slot;
    refresh();
}

void MainChatBar::refresh() {
    channelButton_->loadTextureNormal(festiveKeys_ ? lookOf(slot_).festivalIcon : lookOf(slot_).icon);
    const auto& lines = lines_[at(slot_)];
    constexpr std::array kLines{"scr_msg/text_chat_top", "scr_msg/text_chat_bottom"};
    constexpr float kEmotionScale = 0.6f;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        // The text goes in first, since playEmotionAfter measures the label to place the sprite.
        // It also removes the old sprite, so its result, null or not, must replace the stored
        // pointer.
        setText(kLines[i], lines[i]);
        shownEmotions_[i] = chat::playEmotionAfter(*child<engine::Label>(kLines[i]), emotions_[at(slot_)][i],
                                                   shownEmotions_[i], kEmotionScale);
    }
    // What is drawn counts as seen, so the dot of the slot on show goes out with each redraw.
    setReadChannel(slot_);
}

void MainChatBar::setReadChannel(Slot slot) {
    // The entries are null until bind has looked the dots up.
    if (dots_[at(slot)]) dots_[at(slot)]->setEnabled(false);
}

bool MainChatBar::hasNews(Slot slot) const {
    return dots_[at(slot)] && dots_[at(slot)]->isEnabled();
}

void MainChatBar::openChat() {
    ViewController::getInstance().removeAllDialogs();
    // The cast relies on Slot and ChatTabIndex sharing the values 0 to 2 for World, Union and
    // Private.
    openDialog<MainChatDialog>(static_cast<ChatTabIndex>(slot_), type_);
}
