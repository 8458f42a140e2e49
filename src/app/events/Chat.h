#pragma once

#include <string>
#include <vector>

#include "app/events/BusEvent.h"

struct ChatTranslateItem;
struct MemChatMessageItem;
struct MemGroupChatRoomInfo;
struct MemMail;

/// The events of chat and mail. Values are lent for the call only, and a pointer may be null.
namespace LogicTriggerEvent {

using UnreadMailsChanged = BusEvent<82, void(int count)>;
using UnreadReportsChanged = BusEvent<83, void(int count)>;
using UnreadCrossReportsChanged = BusEvent<84, void(int count)>;
using MailsRead = BusEvent<85, void(int count)>;
using PersonMailSent = BusEvent<331, void(const MemMail& mail)>;
using RecipientsChosen = BusEvent<86, void(const std::vector<std::string>& names)>;
using PrivateChatEchoed = BusEvent<106, void(const MemChatMessageItem&)>;
using PrivateChatArrived = BusEvent<107, void(const MemChatMessageItem&)>;
using UnionChatArrived = BusEvent<108, void(const MemChatMessageItem&)>;
using WorldChatArrived = BusEvent<109, void(const MemChatMessageItem&)>;
using CrossServerChatArrived = BusEvent<110, void(const MemChatMessageItem&)>;
using PrivateChatTabShown = BusEvent<111>;
using UnionChatTabShown = BusEvent<112>;
using WorldChatTabShown = BusEvent<113>;
using CrossServerChatTabShown = BusEvent<114>;
using TranslationChanged = BusEvent<149, void(const ChatTranslateItem&)>;
using TranslationHidden = BusEvent<150, void(const ChatTranslateItem&)>;
using ChatPanelRefreshed = BusEvent<151>;
using OwnChatEchoed = BusEvent<152, void(const MemChatMessageItem&)>;
using GroupChatArrived = BusEvent<189, void(int roomId, const MemChatMessageItem&)>;
using GroupChatLeft = BusEvent<190, void(int roomId)>;
using GroupChatRoomAdded = BusEvent<191, void(const MemGroupChatRoomInfo&)>;
/// An unread count of a channel, a talk or a room has moved.
using ChatUnreadChanged = BusEvent<341>;
/// The server told again which chat the player is banned from.
using ChatBanTold = BusEvent<342>;

}  // namespace LogicTriggerEvent
