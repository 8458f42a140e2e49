#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

class GameWidget;
struct MemGood;
struct MemReport;
struct MemUnionReportListItem;

/// The ways into chat and mail.
namespace routes {

void showMail();
/// A message to the player of that name.
void writeMail(const std::string& to);
/// A new mail to every member of the player's alliance, which has that name.
void writeMailToAlliance(const std::string& allianceName);
/// The player's friends, and the search for more.
void showFriends();
void showBlackList();
/// Shares a place of the world map, the tile of id `tileId`, with `text` as its line in chat.
void sharePlace(int tileId, const std::string& text);
/// Shares the red packet `packet` in the world's channel, or the alliance's.
void showSharePacket(const MemGood& packet);
/// A report of the player's alliance, asked for by its line's id.
void showAllianceReport(const MemUnionReportListItem& item);
/// A report of the player's alliance, as its line in the alliance's reports tells it.
void showAllianceReport(const MemReport& report);
/// A report that another player shared in chat, its body as the server wrote it; `hidePositions` keeps its places
/// unknown.
void showSharedReport(const MemReport& report, bool hidePositions);
/// A battle shared by its id, whose body has come with it.
void showSharedBattleReport(const MemReport& report, const std::string& baseUrl, const std::string& html, int battleId,
                            bool isDelete);
/// Shares the report `reportId` in chat, with `text` as its line.
void shareReport(int reportId, const std::string& text);
/// Shares the player's hero of id `hid`, with `text` as its line in chat; the dialog grows from `origin`.
void shareHero(std::int64_t hid, const std::string& text, engine::Vec2 origin);
/// Shares a piece of equipment or a horse, the armour of id `armorId`, with `text` as its line in chat.
void shareEquipment(int armorId, const std::string& text);
/// The player's relations, of which the one touched is announced with `RecipientsChosen`; `title` heads the list.
void pickRelation(const std::string& title);
/// Sends the flowers `flowers` to a friend.
void showSendFlowers(const MemGood& flowers);
/// The chat line of the main screen, prepared and not yet on stage. Null while there is none.
GameWidget* createMainChatBar();
/// The same line in its cross-server form, which shows the last lines of the cross-server channel.
GameWidget* createCrossServerChatBar();
/// Writes a private message to `name`, or to a name yet to be typed.
void showPrivateChatSend(const std::string& name);

}  // namespace routes
