#pragma once

#include <string>

class GameWidget;
struct MemGood;

/// The ways into chat and mail.
namespace routes {

void showMail();
/// A new mail to the player of that name.
void writeMail(const std::string& name);
/// A new mail to every member of the player's alliance, which has that name.
void writeMailToAlliance(const std::string& allianceName);
/// A private line to the player of that name.
void showPrivateChat(const std::string& name);
/// Shares the red packet `packet` in the world's channel, or the alliance's.
void showSharePacket(const MemGood& packet);
/// Sends the flowers `flowers` to a friend.
void showSendFlowers(const MemGood& flowers);
/// The chat line of the main screen, prepared and not yet on stage. Null while there is none.
GameWidget* createMainChatBar();

}  // namespace routes
