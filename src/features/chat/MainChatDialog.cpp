/*
 * Sets up four tabbed pages and routes chat events to the one in front. bind registers the page
 * factories and the listeners; prepareShow then records where the dialog opened and picks the tab,
 * and the page listener reports a public channel as read and announces the tab to the chat bar.
 * New messages go only to a panel that matches their channel, while the badges follow the unread
 * counts. Shared battles are handled here too: a failed request to watch one leads on to its
 * report.
 */
#include "features/chat/MainChatDialog.h"

#include "app/events/Chat.h"
#include "data/GroupChatManager.h"
#include "data/stores/ChatStore.h"
#include "features/chat/ChannelPanel.h"
#include "features/chat/ChatRules.h"
#include "features/chat/group/GroupChatPanel.h"
#include "features/chat/private/MainChatPrivatePanel.h"
#include "features/chat/private/PrivateChatDialog.h"
#include "handlers/asks/Chat.h"
#include "platform/SupportPlatform.h"
#include "protocol/Battle.h"
#include "protocol/Chat.h"
#include "protocol/Goods.h"
#include "protocol/Report.h"
#include "routes/Chat.h"
#include "routes/Toast.h"
#include "routes/Troops.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"

using namespace LogicTriggerEvent;

namespace {

/// The dialog leaves the bottom bar and the chat bar in view.
constexpr float kAboveBottomBar = 220;

struct Badge {
    const char* path;
    const char* label;
};

// In the order of the counts in refreshBadges, which pairs the two arrays by index; a new badge
// needs an entry in both.
constexpr Badge kBadges[] = {
    {"img_new_global_back", "img_new_global_back/lbl_new_global"},
    {"img_new_union_back", "img_new_union_back/lbl_new_union"},
    {"img_new_private_back", "img_new_private_back/lbl_new_private"},
    {"img_new_group_back", "img_new_group_back/lbl_new_group"},
};

}  // namespace

MainChatDialog::MainChatDialog()
    : BaseDialog(DialogType::MainChatDialog, "KarthaneUI/game_main_ui_chat_dlg_tab.json", DialogMotion::slide(),
                 {.needsMask = false}) {}

void MainChatDialog::bind() {
    setPositionY(kAboveBottomBar);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("chat_tab_txt_chat"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    onTap("btn_black", [] { routes::showBlackList(); });
    tabs_ = child<TabGroup>("tabs");
    tabs_->setText(
        {tr("chat_tab_txt_global"), tr("chat_tab_txt_alliance"), tr("chat_tab_txt_private"), tr("chat_tab_txt_group")});
    pages_ = TabbedPages::placeIn(*child("pnl_content"));
    if (pages_) {
        const auto channelPage = [this](bool union_) {
            // Returns a factory, not a panel. The channel is chosen when the factory runs, from
            // type_ as it stands then, so a later change of type_ does not alter a panel already
            // made.
            return [this, union_]() -> engine::Widget* {
                const bool cross = type_ == ChatDialogType::CrossBattle;
                ChannelPanel* panel = createChannelPanel(union_  ? ChatChannelType::Union
                                                         : cross ? ChatChannelType::CrossServer
                                                                 : ChatChannelType::World);
                if (!panel) return nullptr;
                // The panel joins the pages before it is prepared, and is returned so that the
                // pages can tell which widget belongs to the tab.
                pages_->addChild(panel);
                panel->prepareShow();
                return panel;
            };
        };
        // The order of the factories is that of ChatTabIndex, since the listener below casts the
        // page's index to it.
        pages_->setPages(tabs_, {channelPage(false), channelPage(true), pages_->filledInPlace<MainChatPrivatePanel>(),
                                 pages_->filledInPlace<GroupChatPanel>()});
        pages_->setPageListener([this](int index) { onTabShown(static_cast<ChatTabIndex>(index)); });
    }
    for (const Badge& badge : kBadges) {
        child(badge.label);
        setShown(badge.path, false);
    }
    // Badges are recounted as a whole on this event; the message listeners below leave them alone.
    listen<ChatUnreadChanged>([this] { refreshBadges(); });

    listen<WorldChatArrived>([this](const MemChatMessageItem& message) { passOn(ChatChannelType::World, message); });
    listen<UnionChatArrived>([this](const MemChatMessageItem& message) { passOn(ChatChannelType::Union, message); });
    listen<CrossServerChatArrived>(
        [this](const MemChatMessageItem& message) { passOn(ChatChannelType::CrossServer, message); });
    listen<PrivateChatArrived>([this](const MemChatMessageItem& message) {
        MainChatPrivatePanel* shown = privatePanel();
        // Another channel's message is ignored, and so is one that comes while the private page is
        // not in front.
        if (message.channel != ChatChannelType::Private || !shown) return;
        // The private page may be in front with no conversation open; then there is nothing to add
        // the line to.
        if (PrivateChatDialog* talk = shown->conversation()) talk->addMessage(message, true);
    });
}

void MainChatDialog::prepareShow(ChatTabIndex tab, ChatDialogType type) {
    // Must precede the switch: showing the first tab may build its panel, and the factory reads
    // type_ to choose between World and CrossServer.
    type_ = type;
    switchToTab(static_cast<int>(tab));
    refreshBadges();
    // Sent with busy off and an empty handler: nothing in this dialog waits for the reply.
    request(VTProtocol::Chat::GetForbidInfoRequest{}, [] {}, {.busy = false});
    // The picker's red packets; the goods' handler keeps them.
    sendRequest(VTProtocol::Goods::GetRedPacketGoodsRequest{});
}

void MainChatDialog::switchToTab(int index) {
    if (pages_) pages_->showPage(index);
}

void MainChatDialog::onTabShown(ChatTabIndex tab) {
    // The rooms' lines share the chat bar's private slot, so either tab reads it.
    if (tab == ChatTabIndex::Group || tab == ChatTabIndex::Private) return trigger<PrivateChatTabShown>();
    // Private and group tabs have returned above, so what remains should be a channel panel;
    // without one, nothing is marked as read or announced.
    const ChannelPanel* panel = channelPanel();
    if (!panel) return;
    const ChatChannelType channel = panel->channel();
    asks::readChannel(channel);
    // The channel comes from the panel and not from the tab, because the first tab stands for
    // World or CrossServer.
    switch (channel) {
        case ChatChannelType::CrossServer: return trigger<CrossServerChatTabShown>();
        case ChatChannelType::Union: return trigger<UnionChatTabShown>();
        default: return trigger<WorldChatTabShown>();
    }
}

// Channels other than Union and CrossServer fall back to the world panel.
ChannelPanel* MainChatDialog::createChannelPanel(ChatChannelType channel) {
    switch (channel) {
        case ChatChannelType::Union: return engine::create<MainChatUnionPanel>();
        case ChatChannelType::CrossServer: return engine::create<CrossBattleGlobalChatPanel>();
        default: return engine::create<MainChatWorldPanel>();
    }
}

ChatTabIndex MainChatDialog::tab() const {
    // A missing pages widget is treated like an index below 0, that is, no page yet; both report
    // World.
    const int shown = pages_ ? pages_->currentIndex() : -1;
    return shown < 0 ? ChatTabIndex::World : static_cast<ChatTabIndex>(shown);
}

// Null while another kind of page is in front. Callers use this both to reach the panel and to ask
// whether a public channel is on show, so they must test it.
ChannelPanel* MainChatDialog::channelPanel() const {
    return pages_ ? pages_->current<ChannelPanel>() : nullptr;
}

MainChatPrivatePanel* MainChatDialog::privatePanel() const {
    return pages_ ? pages_->current<MainChatPrivatePanel>() : nullptr;
}

GroupChatPanel* MainChatDialog::groupPanel() const {
    return pages_ ? pages_->current<GroupChatPanel>() : nullptr;
}

// Adds the line only if its channel is the one in front: a Union message that comes while the
// World panel is shown goes no further here.
void MainChatDialog::passOn(ChatChannelType channel, const MemChatMessageItem& message) {
    ChannelPanel* shown = channelPanel();
    if (shown && shown->channel() == channel) shown->addMessage(message, true);
}

// Call it before watchLastBattle, which takes both numbers from these fields and not as arguments.
void MainChatDialog::setLastBattleId(int sharerUid, int battleId) {
    lastBattleSharer_ = sharerUid;
    lastBattleId_ = battleId;
}

void MainChatDialog::watchLastBattle() {
    // Asks to watch first and turns to the report only on an error. With a sharer of 0 there is no
    // one whose report could be asked for, so the player gets a message instead.
    request(VTProtocol::Battle::EnterBattleByObserverRequest{.battleId = lastBattleId_},
            [](const VTProtocol::Battle::EnterBattleByObserverResponse& reply) {
                routes::showBattleControl(reply.battleId);
            },
            {.onError = [this](const VTProtocol::ErrorResponse&) {
                // The battle is over: what is left of it is the sharer's report. A national war's battle comes
                // without its sharer.
                if (lastBattleSharer_ < 1) {
                    return showToast(ToastType::Fail, tr("chat_ui_share_national_war_battle_ended"));
                }
                openLastBattleReport();
            }});
}

void MainChatDialog::openLastBattleReport() {
    request(
        VTProtocol::Report::GetReportContentByBattleIdRequest{
            .battleId = lastBattleId_,
            .reportUid = lastBattleSharer_,
            .locale = LocalizationManager::getInstance().getCurrentLocaleString(),
            .dpi = SupportPlatform::getDpi()},
        [](const VTProtocol::Report::GetReportContentByBattleIdResponse& reply) {
            // The reply is constant, so the report is copied before the battle's id is filled in
            // from the reply's own field.
            MemReport report = reply.reportContent;
            report.battleid = reply.battleId;
            // An id below 1 means that the reply holds no report; the player is told so and no
            // report is opened.
            if (report.id < 1) return showToast(ToastType::Fail, tr("chat_ui_share_battle_no_report"));
            routes::showSharedBattleReport(report, reply.baseUrl, reply.htmlContent, reply.battleId,
                                           reply.isDelete != 0);
        });
}

void MainChatDialog::refreshBadges() {
    // What arrives in the channel on show is read as it arrives.
    const ChannelPanel* shown = channelPanel();
    // Asked before the counts are taken below. Private and group pages give no channel panel and
    // skip this step.
    if (shown && (shown->channel() == ChatChannelType::World || shown->channel() == ChatChannelType::Union)) {
        asks::readChannel(shown->channel());
    }
    const auto unreadOf = [](ChatChannelType channel) {
        const ChatChannel* public_ = chatStore().getChatChannel(channel);
        // A channel that the store does not hold counts as 0 unread.
        return public_ ? public_->unreadCount : 0;
    };
    const int counts[] = {unreadOf(ChatChannelType::World), unreadOf(ChatChannelType::Union),
                          chatStore().getUnreadPrivateMessageCount(), GroupChatManager::getInstance().getTotalUnread()};
    // The badge's back is shown only when badgeText gives some text for the count, so the text
    // alone decides whether a badge appears.
    for (std::size_t i = 0; i < std::size(kBadges); ++i) {
        const std::string badge = chat::badgeText(counts[i]);
        setShown(kBadges[i].path, !badge.empty());
        setText(kBadges[i].label, badge);
    }
}
