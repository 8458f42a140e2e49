/*
 * Turns pushes about group chat, mail, reports and news into chat changes, toasts and lines of the
 * ticker. Mail and reports come as a notice: a toast is shown and the unread counts are requested
 * from the server. Group messages bring their content with them and are handed to
 * `GroupChatManager`. `addMessagePushes` registers the handlers.
 */
#include <string>

#include "app/events/App.h"
#include "app/events/Chat.h"
#include "data/GroupChatManager.h"
#include "data/ScrollNewsManager.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/notify/Pushes.h"
#include "protocol/Notify.h"
#include "ui/GoodsUtil.h"
#include "util/ReportTitles.h"
#include "util/StringUtil.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Notify;

namespace {

// Group chat

void leaveRoom(int roomId) {
    // The event goes out while the manager still has the room, so a listener that runs at once can
    // look it up. The removal is wrapped in `changeChat` because it can change the unread count.
    trigger<GroupChatLeft>(roomId);
    changeChat([roomId] { GroupChatManager::getInstance().removeRoom(roomId); });
}

void onGroupMessage(const GroupChatResponse& push) {
    MemChatMessageItem message = push.msgObject;
    // The message is a copy, and whatever channel it came with is replaced by Group.
    message.channel = ChatChannelType::Group;
    GroupChatManager& groups = GroupChatManager::getInstance();
    // The message is counted and stored before `GroupChatArrived` goes out, so listeners find both
    // done.
    changeChat([&] { groups.addUnread(push.roomId); });
    groups.newMessage(push.roomId, message);
    groups.onReceiveNewMessage(message);
    trigger<GroupChatArrived>(push.roomId, message);
}

void onRoomDeleted(const GroupDeleteRoomResponse& push) {
    leaveRoom(push.roomId);
}

void onKickedFromRoom(const GroupKickedOutResponse& push) {
    leaveRoom(push.roomId);
}

void onInvitedToRoom(const GroupInviteToNewRoomResponse& push) {
    trigger<GroupChatRoomAdded>(push.room);
}

// Mail and reports

void announceReport(const std::string& title) {
    showToast(ToastType::Mail, tr("toast_message_report_new", title));
    // Both kinds of report also sync the resources; plain mail doesn't.
    syncResource();
}

void onMail(const EmailResponse&) {
    showToast(ToastType::Mail, tr("toast_message_mail_new"));
    requestUnreadMails();
}

void onReport(const ReportResponse& push) {
    announceReport(getReportTitle(push.title));
    requestUnreadMails();
}

void onCrossServerReport(const CrossServerReportResponse& push) {
    announceReport(getCrossBattleReportTitle(push.title));
    requestUnreadCrossReports();
}

// The news ticker

/// The ticker shows markup, and players choose the names.
template <class... Names>
void pushNews(std::string_view key, const Names&... names) {
    // The pack expansion escapes each name before `tr` puts it into the text, so the markup of the
    // text itself still works, while a name containing an angle bracket is shown as typed.
    ScrollNewsManager::getInstance().pushMyAnnounce({.content = tr(key, StringUtil::xmlEscape(names)...), .round = 1});
}

void onAnnouncements(const SysAnnounceResponse& push) {
    // One push can bring several announcements; a single event follows the whole list.
    for (const MemAnnounceContent& announce : push.announceList)
        ScrollNewsManager::getInstance().pushSysAnnounce(announce);
    trigger<AnnouncementArrived>();
}

void onWarNews(const WarResponse& push) {
    pushNews("scroll_message_declare_war", push.user, push.targetUser);
}

void onUnionWarNews(const UnionWarResponse& push) {
    pushNews("scroll_message_union_declare_war", push.fromUnion, push.targetUnion);
}

void onInvasionNews(const InvadeResponse& push) {
    pushNews("scroll_message_user_invade_city", push.user, push.targetCity);
}

void onGoodsNews(const UseGoodResponse& push) {
    // The goods received are joined into one string, which fills one place in the text and is
    // escaped as a whole.
    pushNews("scroll_message_user_use_goods", push.userName, push.useGoods.name,
             GoodsUtil::getGoodsListStr(push.getGoodsList));
}

}  // namespace

void addMessagePushes(BaseNetHandler& handler) {
    handler.add({
        onGroupMessage,
        onRoomDeleted,
        onKickedFromRoom,
        onInvitedToRoom,
        onMail,
        onReport,
        onCrossServerReport,
        onAnnouncements,
        onWarNews,
        onUnionWarNews,
        onInvasionNews,
        onGoodsNews,
    });
}
