/*
 * Delivers mails into the players' boxes, fills those boxes for a developed start, and turns
 * fought battles into report rows and HTML. Letters go through deliverMail, which numbers each
 * mail within its own box, so a letter and its sender's copy have separate ids. Mails carry their
 * read and favourite flags themselves, while a report's flags are lists of report ids in the
 * player's chat part, which the counters and describeReport look up. Report bodies branch on
 * reportKind first, with scouting and boss strikes handed to their own writers. Text that comes
 * from names or notes passes through the escaping helper on its way into the HTML.
 */
#include "sandbox/game/Mailboxes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "sandbox/game/Realm.h"
#include "sandbox/game/Scouting.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/game/WorldMap.h"

namespace sandbox {
namespace {

using parts::chat::Mail;

/// Report kinds of the client's titles.
constexpr int kInvasionReport = 9;
constexpr int kDefenceReport = 14;
constexpr int kOthersToPage = 12;
constexpr int kGoldGid = 1;

// Scans for the highest mid instead of trusting the last mail or the size, so the new id differs
// from those in the box whatever its order or gaps. An empty box starts at 1.
int nextMid(const std::vector<Mail>& box) {
    int last = 0;
    for (const Mail& mail : box) last = std::max(last, mail.mid);
    return last + 1;
}

// Overwrites whatever mid the mail came with. The returned reference points into the vector, so it
// holds only until the box next grows or loses mails.
Mail& post(std::vector<Mail>& box, Mail mail) {
    mail.mid = nextMid(box);
    return box.emplace_back(std::move(mail));
}

}  // namespace

// With no sender the mail bears the realm's own name and uid 0, and no outbox is touched. The
// returned reference lives in a box, so use it before anything else is posted there.
const Mail& deliverMail(Player& to, Player* from, const Letter& letter, Time now) {
    Mail mail{.fromname = from ? from->user.name : std::string("Valtorre"),
              .toname = to.user.name,
              .title = letter.title,
              .content = letter.content,
              .posttime = now,
              .type = letter.type,
              .fromUid = from ? from->user.uid : 0,
              .goodsList = letter.goods};
    // Posts a copy, because the same mail is altered below to become the sender's own record.
    const Mail& received = post(to.parts.chat.inbox, mail);
    if (!from) return received;
    // The sender's copy is marked as outgoing and already read, and loses its goods, so that they
    // are attached to the received mail alone.
    mail.inOrOut = 1;
    mail.read = 1;
    mail.goodsList.clear();
    return post(from->parts.chat.outbox, mail);
}

void answerMail(Player& bot, Player& writer, const std::string& title, Time now) {
    static constexpr const char* kAnswers[] = {
        "Your letter reached my hall, {}. My riders will carry word of it to my allies.",
        "Thank you, {}. Let us trade when the harvest is in.",
        "{}, I have read your words twice. Peace between our walls, then.",
    };
    // The turn counter picks the answer and wraps at the end of the table: turns 0, 1 and 2 give
    // the three texts in order, and turn 3 the first again.
    const char* answer = kAnswers[static_cast<std::size_t>(bot.bot.turns) % std::size(kAnswers)];
    deliverMail(writer, &bot, {.title = "Re: " + title, .content = fmt::format(fmt::runtime(answer), writer.user.name)},
                now);
    // The counter moves on only after the answer is sent, so the bot's next letter gets the next
    // text, whoever wrote to it.
    ++bot.bot.turns;
}

namespace {

/// The bot nearest to the player's city, of those whom he has not black-listed.
Player* neighbourOf(Realm& realm, const Player& player) {
    // Stays null when no bot with a city is left to choose, and callers must be ready for that.
    Player* nearest = nullptr;
    for (Player& other : realm.players) {
        if (!other.bot.isBot || !other.city.cid) continue;
        const auto& relations = player.parts.player.relations;
        // Any relation type but 0 rules the bot out; a friend, type 0, remains a candidate.
        if (std::any_of(relations.begin(), relations.end(),
                        [&](const auto& relation) { return relation.uid == other.user.uid && relation.type != 0; })) {
            continue;
        }
        // The strict comparison lets the earlier bot in the realm's list win when two are equally
        // near.
        if (!nearest || distance(player.city.cid, other.city.cid) < distance(player.city.cid, nearest->city.cid)) {
            nearest = &other;
        }
    }
    return nearest;
}

}  // namespace

// Expects the player's city and relations to be set already, since both decide which neighbour
// writes. Without a neighbour only the two mails from the realm arrive.
void seedMailbox(Realm& realm, Player& player, Time now) {
    const Json::Value gold = object({{"gid", kGoldGid}, {"count", 5}, {"uid", player.user.uid}});
    deliverMail(player, nullptr,
                {.title = "Welcome, my liege",
                 .content = "Your people greet you. Take this <b>Gold</b> x5 &amp; rule well.<br>The council",
                 .type = 0,
                 .goods = {gold}},
                now - 7200);
    // His letters are answered and his card opened like any lord's, so he is one of the realm.
    Player* neighbour = neighbourOf(realm, player);
    // The letters lie ten minutes apart and start a day back: the first is dated now - 86,400, the
    // twelfth now - 79,800. Each also leaves a copy in the neighbour's outbox.
    for (int i = 0; neighbour && i < kOthersToPage; ++i) {
        deliverMail(player, neighbour,
                    {.title = "News from " + neighbour->city.name + " " + std::to_string(i + 1),
                     .content = "The roads are open again. Shall we trade iron for grain?"},
                    now - 86'400 + i * 600);
    }
    deliverMail(player, nullptr,
                {.title = "Alliance muster", .content = "All members gather at the river ford.", .type = 3},
                now - 3600);
    // Marks the middle of the box as read and leaves the first mail and the last three unread. An
    // empty inbox seeded with 14 mails gets indices 1 to 10 marked. Writing i + 3 < size() instead
    // of i < size() - 3 keeps the unsigned size from wrapping when the box holds fewer than three
    // mails.
    auto& inbox = player.parts.chat.inbox;
    for (std::size_t i = 1; i + 3 < inbox.size(); ++i) inbox[i].read = 1;
    if (neighbour) {
        // Sent the other way, so that the player's outbox has a mail in it too.
        deliverMail(*neighbour, &player, {.title = "Re: trade", .content = "Grain for iron, gladly."}, now - 1800);
    }
}

// Appends without looking for lords already listed, so a second call would list them twice.
void seedRelations(Player& player, const std::vector<const Player*>& others) {
    constexpr int kFriend = 0;
    constexpr int kBlackListed = 1;
    for (std::size_t i = 0; i < others.size(); ++i) {
        // The last lord is black-listed only when there are others before him: three lords give 0,
        // 0, 1, while a single one stays a friend.
        const int type = i + 1 == others.size() && others.size() > 1 ? kBlackListed : kFriend;
        player.parts.player.relations.push_back(
            {.uid = others[i]->user.uid, .name = others[i]->user.name, .type = type});
    }
}

// Reports are counted by the length of their id list, so an id must be entered there only once for
// the total to be right.
int favouriteCount(const Player& player) {
    const auto& chat = player.parts.chat;
    const auto favoured = [](const std::vector<Mail>& box) {
        return std::count_if(box.begin(), box.end(), [](const Mail& mail) { return mail.favourite != 0; });
    };
    return static_cast<int>(favoured(chat.inbox) + favoured(chat.outbox)) +
           static_cast<int>(chat.reportsFavoured.size());
}

int unreadMails(const Player& player) {
    const auto& inbox = player.parts.chat.inbox;
    return static_cast<int>(std::count_if(inbox.begin(), inbox.end(), [](const Mail& mail) { return !mail.read; }));
}

// A report is unread as long as its id is missing from reportsRead; ids there that match no battle
// change nothing.
int unreadReports(const Player& player) {
    const auto& read = player.parts.chat.reportsRead;
    const auto& battles = player.parts.battle.battles;
    return static_cast<int>(std::count_if(battles.begin(), battles.end(), [&](const auto& battle) {
        return std::find(read.begin(), read.end(), battle.reportId) == read.end();
    }));
}

// Clamps the range to the box, so callers may ask beyond either end. Of five items, 3 to 9 yields
// the items 3 and 4, with lastItemIndex 4 and totalCount 5. An empty box asked from 0 gives no
// items and lastItemIndex -1.
Json::Value pageOf(const std::vector<Json::Value>& newestFirst, int first, int last, const char* key) {
    const int total = static_cast<int>(newestFirst.size());
    first = std::max(first, 0);
    last = std::min(last, total - 1);
    Json::Value items = array();
    for (int i = first; i <= last; ++i) items.append(newestFirst[static_cast<std::size_t>(i)]);
    return object({{"totalCount", total}, {"lastItemIndex", std::max(last, first - 1)}, {key, items}});
}

std::string joined(const std::vector<int>& ids) {
    return fmt::format("{}", fmt::join(ids, ","));
}

namespace {

// Works through the source once, character by character, so the ampersands of entities it has just
// written are not escaped again. Text that is already escaped would be, so pass it raw text.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// Losses are the soldiers who set out minus those left, summed over all kinds. A tile packs its
// row in the thousands: cid 123045 is shown as (45, 123).
std::string sideHtml(const char* role, const parts::battle::Side& side, bool hidePlaces) {
    int soldiers = 0, left = 0;
    for (const auto& [kind, count] : side.soldiers) soldiers += count;
    for (const auto& [kind, count] : side.left) left += count;
    const std::string place = hidePlaces ? std::string() : fmt::format(" ({}, {})", side.cid % 1000, side.cid / 1000);
    return fmt::format("<h3>{}</h3><p><b>{}</b> of {}{}</p><p>Hero: {} (level {})</p><p>Soldiers: {}, lost: {}</p>",
                       role, escaped(side.user), escaped(side.city), place, escaped(side.hero), side.heroLevel,
                       withCommas(soldiers), withCommas(soldiers - left));
}

}  // namespace

std::string reportHtml(const parts::battle::Fought& battle, bool hidePlaces) {
    // These kinds must be sorted out first, as their bodies come from other writers and not from
    // the rounds and losses below.
    const int kind = reportKind(battle);
    if (kind == kScoutReport || kind == kEnemyScoutsReport) return scoutingHtml(battle, hidePlaces);
    if (kind == kBossStrikeReport) return bossStrikeHtml(battle, hidePlaces);
    // A note marks a march that ended without a fight, so only the goal and the attacker's troop
    // are told.
    if (!battle.note.empty())
        return fmt::format(
            "<html><body><h2>Turned back</h2><p>{}</p><p>Goal: <b>{}</b> of {}{}</p>{}</body></html>",
            escaped(battle.note), escaped(battle.resist.user), escaped(battle.resist.city),
            hidePlaces ? std::string() : fmt::format(" ({}, {})", battle.resist.cid % 1000, battle.resist.cid / 1000),
            sideHtml("Your troop", battle.attack, hidePlaces));
    constexpr std::array<const char*, 3> kOutcomes{"Victory", "Defeat", "A draw"};
    // The range check guards the array index; any other result is still reported, as Unknown.
    const char* outcome =
        battle.result >= 0 && battle.result < 3 ? kOutcomes[static_cast<std::size_t>(battle.result)] : "Unknown";
    std::string loot;
    for (const Resource& resource : kResources) {
        // withCommas drops fractions, so an amount below 1 would appear as a bare 0 and is left
        // out.
        if (battle.loot.*resource.amount >= 1)
            loot += fmt::format("{}{} {}", loot.empty() ? "" : ", ", withCommas(battle.loot.*resource.amount),
                                resource.name);
    }
    // The paragraph is added only when something was listed; the same loot reads as a gain or a
    // loss depending on the reader's side.
    if (!loot.empty()) loot = fmt::format("<p>{}: {}</p>", battle.attacked ? "Carried off" : "Taken from us", loot);
    return fmt::format("<html><body><h2>{}</h2>{}{}<p>Rounds fought: {}</p>{}</body></html>", outcome,
                       sideHtml("Attackers", battle.attack, hidePlaces),
                       sideHtml("Defenders", battle.resist, hidePlaces), battle.rounds.size(), loot);
}

// A kind stored with the battle wins. Kind 0 stands for an ordinary fight, titled by whether this
// lord attacked (9) or defended (14).
int reportKind(const parts::battle::Fought& battle) {
    if (battle.kind != 0) return battle.kind;
    return battle.attacked ? kInvasionReport : kDefenceReport;
}

Json::Value describeReport(const Player& player, const parts::battle::Fought& battle) {
    const auto& flags = player.parts.chat;
    const auto has = [](const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Both lords' reports come from the attackers' city and happen at the defenders'.
    return object({{"id", battle.reportId},
                   {"uid", player.user.uid},
                   {"origincid", battle.attack.cid},
                   {"origincity", battle.attack.city},
                   {"happencid", battle.resist.cid},
                   {"happencity", battle.resist.city},
                   {"title", reportKind(battle)},
                   {"actionResult", battle.result},
                   {"time", battle.time},
                   {"read", has(flags.reportsRead, battle.reportId) ? 1 : 0},
                   {"battleid", battle.battleId},
                   {"type", "1"},
                   {"favourite", has(flags.reportsFavoured, battle.reportId) ? 1 : 0}});
}

// Drops the fraction toward zero: -1234.7 becomes -1,234.
std::string withCommas(double number) {
    std::string digits = fmt::format("{:.0f}", std::floor(std::abs(number)));
    // Goes from the right, so an insertion never shifts the places still to come: 1234567 gets
    // commas at 4, then at 1. The index is signed because numbers of one or two digits start it
    // below zero.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    // Tests against -1 and not 0, so that -0.5 is written as 0 and not as -0.
    return number <= -1 ? "-" + digits : digits;
}

std::string escapeHtml(const std::string& text) {
    return escaped(text);
}

}  // namespace sandbox
