/// The alliance's common life: members' calls for help and the score that answering them earns, the gifts that members
/// receive, the chronicle, and the shop that the score stocks and buys from.
#pragma once

#include <string>
#include <vector>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// What one answer earns, and how much a day counts at most.
inline constexpr int kScorePerHelp = 10;
inline constexpr int kDailyHelpScore = 200;
/// How many answers a call can take.
inline constexpr int kAnswersPerCall = 5;

/// Files the call that `askForHelp` gave the work, so that allies see it; they hear that a call came in.
void fileHelpCall(Realm& realm, const Player& player, int helpType, int queueId, int helpId);
/// The open calls of the player's alliance, his own among them; calls whose work has ended are dropped.
Json::Value describeHelpCalls(Realm& realm, const Player& player);
/// Answers the calls of `ids` that the helper may answer: each hastens its work and earns him score, up to the day's
/// cap. Returns the score earned.
int answerCalls(Realm& realm, Player& helper, const std::vector<int>& ids);
/// The player's score earned today, and what the day allows.
int todayScore(Player& player);

inline constexpr int kGiftKinds = 5;
/// A closed gift for every member of the alliance who is a player; each hears of it.
void sendGifts(Realm& realm, int unionId, int giftType, Time now);
/// Opens the box: it holds a resource, or goods, by its kind and id.
void fillGift(parts::alliance::Gift& gift);
/// Adds a line to the alliance's chronicle.
void writeChronicle(Realm& realm, int unionId, int type, const std::string& content, Time now);
/// The chronicle's lines about members, and about relations with another alliance.
inline constexpr int kMemberLine = 1;
inline constexpr int kRelationLine = 5;
/// "Aldwin was made vice leader.", or "... is a plain member again." when the position is that of a member.
std::string promotionLine(const std::string& name, int position);
/// "Relations with the Ravens of the North are hostile.", by the relation's number: 0 friendly, 1 neutral, 2 hostile.
std::string relationLine(const std::string& otherAlliance, int relation);

/// The alliance's report of that id when it is of the player's own alliance; null for another.
const parts::alliance::BattleLine* allianceReportOf(Realm& realm, const Player& player, int id);
/// The body of the report, as the report window shows it: the fight when it is kept, else where and whom it was.
std::string allianceReportHtml(const parts::alliance::BattleLine& line, bool hidePlaces);

/// The realm's other alliances, with their relations, chronicle, reports and shop; unless it has them already.
void seedAllianceLife(Realm& realm, Time now);
/// A developed player's gifts and help score.
void seedGifts(Realm& realm, Player& player, Time now);

/// The shop's goods, in the order of the table: the alliance's shelves of them.
struct ShopItem {
    int gid;
    int score;
};
std::vector<ShopItem> shopItems();

}  // namespace sandbox
