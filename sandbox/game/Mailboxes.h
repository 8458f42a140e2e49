/// The players' mailboxes and the flags of their reports.
#pragma once

#include <string>

#include "sandbox/game/Player.h"

namespace sandbox {

/// What a mail carries besides its text.
struct Letter {
    std::string title, content;
    int type = 1;
    std::vector<Json::Value> goods{};
};

/// Puts a letter into `to`'s inbox and, when a player wrote it, a copy into his outbox; the copy is returned then, the
/// received mail otherwise.
const parts::chat::Mail& deliverMail(Player& to, Player* from, const Letter& letter, Time now);
/// A bot's answer to the mail `writer` sent it under `title`.
void answerMail(Player& bot, Player& writer, const std::string& title, Time now);
struct Realm;

/// The mails of a developed start: the game's welcome, and enough of a neighbouring bot's letters to page through.
void seedMailbox(Realm& realm, Player& player, Time now);

/// A developed start knows a few of the realm's lords: the first ones as friends, the last one on his black list.
void seedRelations(Player& player, const std::vector<const Player*>& others);

inline constexpr int kMostFavourites = 100;

/// Mails and reports together.
int favouriteCount(const Player& player);
int unreadMails(const Player& player);
int unreadReports(const Player& player);

/// A page of a box, newest first, from `first` to `last` inclusive: "totalCount", "lastItemIndex" and the items under
/// `key`.
Json::Value pageOf(const std::vector<Json::Value>& newestFirst, int first, int last, const char* key);

/// Ids as the client reads a list of them: "3,5,8".
std::string joined(const std::vector<int>& ids);

/// The text with the characters that HTML gives a meaning written as entities.
std::string escapeHtml(const std::string& text);

/// A whole number as a report writes it: "144,966".
std::string withCommas(double number);

/// A report's body in HTML, every name escaped; `hidePlaces` leaves the tiles out.
std::string reportHtml(const parts::battle::Fought& battle, bool hidePlaces);

/// The report's kind, as the mail titles it.
int reportKind(const parts::battle::Fought& battle);

/// A report as the mail window lists it.
Json::Value describeReport(const Player& player, const parts::battle::Fought& battle);

}  // namespace sandbox
