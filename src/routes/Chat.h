#pragma once

#include <string>

class GameWidget;
struct MemGood;

/// The ways into chat and mail.
namespace routes {

void showMail();
/// The player's friends.
void showFriends();
/// A message to the player of that name.
void writeMail(const std::string& to);
/// A new mail to every member of the player's alliance, which has that name.
void writeMailToAlliance(const std::string& allianceName);
/// A private line to the player of that name.
void showPrivateChat(const std::string& name);
/// Shares a place of the world map, the tile of id `tileId`, with `text` as its line in chat.
void sharePlace(int tileId, const std::string& text);
/// Shares the red packet `packet` in the world's channel, or the alliance's.
void showSharePacket(const MemGood& packet);
/// Shares a piece of equipment or a horse, the armour of id `armorId`, with `text` as its line in chat.
void shareEquipment(int armorId, const std::string& text);
/// Sends the flowers `flowers` to a friend.
void showSendFlowers(const MemGood& flowers);
/// The chat line of the main screen, prepared and not yet on stage. Null while there is none.
GameWidget* createMainChatBar();
/// Writes a private message to `name`, or to a name yet to be typed.
void showPrivateChatSend(const std::string& name);

}  // namespace routes
