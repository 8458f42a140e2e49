/*
 * Settles what happens when marching scouts reach their goal, and turns the stored outcome into
 * HTML. An arrival compares the scouts with those watching the city, takes losses if they are
 * driven off, files a report with each lord, then sends the march home or removes it when nobody
 * is left. What was seen is copied into the report at that moment, so the page shows the city as
 * it was, not as it has since become. The page is built from the filed report alone, and how deep
 * the scouts saw decides how many of its sections are filled.
 */
#include "sandbox/game/Scouting.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "sandbox/game/Arrivals.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

using parts::battle::Fought;
using parts::battle::Seen;
using parts::battle::Side;

// The key under which scouts are counted among a city's or a march's soldiers.
constexpr int kScout = 3;
constexpr int kScoutingTechnic = 7;
constexpr int kDeepest = 4;
// Each depth includes the ones before it, which is why the code compares with >= and < and not for
// equality.
enum Depth { kStock = 1, kSoldiers = 2, kDefences = 3, kTechnics = 4 };

/// The city's scouts face the enemy's unless its lord has kept them out of that fight.
int watchingScouts(const Player& lord, const City& city) {
    // Only a stored 0 keeps the scouts out; with no tactics or no such member they take part. The
    // `isObject` test comes first because `isMember` may not be asked of a value such as a number
    // or a string.
    const Json::Value& tactics = lord.parts.troops.resistTactics;
    const bool kept = tactics.isObject() && tactics.isMember("depatrolJoin") && tactics["depatrolJoin"].asInt() == 0;
    return kept ? 0 : countOf(city.soldiers, kScout);
}

// Drops kinds whose count is zero or less, so that an empty result means that nothing is there.
// The tests with `empty()` on soldiers, defences and marches rely on this.
Counts living(const Counts& counts) {
    Counts alive;
    for (const auto& [id, count] : counts) {
        if (count > 0) alive[id] = count;
    }
    return alive;
}

// Fills the fields only as far as the depth reaches and leaves the rest at their defaults. The
// depth is stored too, since the page must tell a garrison that is empty from one that was not
// seen.
Seen whatIsSeen(Realm& realm, const Player& lord, int scouts, const Player& owner, const City& city) {
    Seen seen{.depth = scoutingDepth(countOf(lord.technics, kScoutingTechnic), scouts)};
    seen.stock = city.stock * 1;
    if (seen.depth >= kSoldiers) {
        seen.soldiers = living(city.soldiers);
        // The allies' troops that stay in the city stand with its garrison.
        for (const March& guest : city.guests) {
            if (living(guest.soldiers).empty()) continue;
            // The ally's present name is preferred; the name carried by the march stands in when
            // the realm no longer finds that player.
            const Player* ally = realm.find(guest.uid);
            seen.allies.push_back({.user = ally ? ally->user.name : guest.username,
                                   .hero = guest.heroname,
                                   .soldiers = living(guest.soldiers)});
        }
    }
    if (seen.depth >= kDefences) {
        seen.wallLevel = levelOf(city, Bid::Wall);
        seen.defences = living(city.defences);
    }
    if (seen.depth >= kTechnics) {
        seen.technics = living(owner.technics);
        const auto chief = std::ranges::find(owner.heroes, city.chiefhid, &Hero::hid);
        // A `chiefhid` of 0 means that the city has no chief, so it must not be matched against
        // the heroes.
        if (city.chiefhid != 0 && chief != owner.heroes.end()) {
            seen.hero = chief->name;
            seen.heroLevel = chief->level;
        }
    }
    return seen;
}

void tell(Player& lord, const Fought& report) {
    if (!lord.bot.isBot)
        push(lord, Push::NewReport, object({{"title", report.kind}, {"report", describeReport(lord, report)}}));
}

// Takes the report by value and moves it into the lord's list, giving it an id of that lord's own.
// The push is sent from the stored copy, so it carries the id. The returned reference holds until
// the list next changes.
Fought& file(Player& lord, Fought report) {
    report.reportId = lord.nextId();
    Fought& filed = lord.parts.battle.battles.emplace_back(std::move(report));
    tell(lord, filed);
    return filed;
}

// Starts with a space so that it can follow a name directly, and hiding the place leaves no gap
// behind.
std::string place(const Side& side, bool hidePlaces) {
    return hidePlaces ? std::string() : fmt::format(" ({}, {})", side.cid % 1000, side.cid / 1000);
}

std::string capitalised(std::string word) {
    // `toupper` is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned.
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

// Names go into the markup as they are, so `nameOf` must return text that is escaped already.
template <typename NameOf>
std::string countsTable(const Counts& counts, NameOf nameOf) {
    std::string rows;
    for (const auto& [id, count] : counts) {
        rows += fmt::format("<tr><td>{}</td><td>{}</td></tr>", nameOf(id), withCommas(count));
    }
    return "<table>" + rows + "</table>";
}

int total(const Counts& counts) {
    int sum = 0;
    for (const auto& [id, count] : counts) sum += count;
    return sum;
}

// Adds one section for each depth and returns early, with a sentence on what stayed hidden, at the
// first depth not reached. The result is a fragment that `scoutingHtml` wraps in a page.
std::string seenHtml(const Seen& seen) {
    std::string html = "<h3>Resources</h3><table>";
    for (const Resource& resource : kResources) {
        html += fmt::format("<tr><td>{}</td><td>{}</td></tr>", capitalised(resource.name),
                            withCommas(seen.stock.*resource.amount));
    }
    html += "</table>";
    const auto soldierName = [](int sid) { return escapeHtml(soldierKind(sid).name); };
    const auto defenceName = [](int kind) { return escapeHtml(defenceKind(kind).name); };
    const auto technicName = [](int tid) { return escapeHtml(technicKind(tid).name); };
    if (seen.depth < kSoldiers) return html + "<p>Our scouts could not come near enough to count the soldiers.</p>";
    html += "<h3>Soldiers</h3>" +
            (seen.soldiers.empty() ? std::string("<p>None</p>") : countsTable(seen.soldiers, soldierName));
    if (!seen.allies.empty()) {
        html += "<h3>Allied troops</h3>";
        for (const parts::battle::Stationed& ally : seen.allies) {
            const std::string led = ally.hero.empty() ? std::string() : ", led by " + escapeHtml(ally.hero);
            html +=
                fmt::format("<p><b>{}</b>{}: {}</p>", escapeHtml(ally.user), led, withCommas(total(ally.soldiers))) +
                countsTable(ally.soldiers, soldierName);
        }
    }
    if (seen.depth < kDefences) return html + "<p>Our scouts could not see the wall.</p>";
    html += fmt::format("<h3>Wall and defences</h3><p>Wall: level {}</p>", seen.wallLevel);
    if (!seen.defences.empty()) html += countsTable(seen.defences, defenceName);
    if (seen.depth < kTechnics) return html + "<p>Our scouts could not learn the lord's technologies.</p>";
    if (!seen.hero.empty()) html += fmt::format("<p>Chief: {} (level {})</p>", escapeHtml(seen.hero), seen.heroLevel);
    return html + "<h3>Technologies</h3>" +
           (seen.technics.empty() ? std::string("<p>None</p>") : countsTable(seen.technics, technicName));
}

}  // namespace

int scoutingDepth(int scoutingLevel, int scouts) {
    const int bands = (scouts >= 10 ? 1 : 0) + (scouts >= 100 ? 1 : 0) + (scouts >= 1000 ? 1 : 0);
    // Whole division means that a single point over an even sum adds nothing. Level 3 with 100
    // scouts makes 3 + 2 = 5 points, so 1 + 5 / 2 = 3, the defences; level 0 with 9 scouts stays
    // at 1, and high sums stop at 4.
    return std::clamp(1 + (std::max(0, scoutingLevel) + bands) / 2, 1, kDeepest);
}

void scout(Realm& realm, Player& lord, March& march, Time at, Time now) {
    const int scouts = countOf(march.soldiers, kScout);
    // The soldiers are copied before any losses, so the difference between `soldiers` and `left`
    // later gives the number of the fallen.
    Fought report{.attacked = true,
                  .result = 0,
                  .time = at,
                  .attack = {.uid = lord.user.uid,
                             .cid = march.cid,
                             .user = lord.user.name,
                             .city = march.fromcity,
                             .hero = march.heroname,
                             .soldiers = march.soldiers},
                  .kind = kScoutReport};
    Realm::Found found = realm.findCity(march.targetcid);
    // The owner is brought up to the present before anything is counted. The city is then looked
    // up again, so that nothing below rests on pointers taken before that call.
    if (found.city && found.player != &lord && found.player->now < now) {
        catchUp(*found.player, now);
        found = realm.findCity(march.targetcid);
    }
    // A city of the lord's own is handled in the same way, without a fight or a second report.
    if (!found.city || found.player == &lord) {
        // Nobody's city: the scouts tell of the place and come back.
        report.resist = {.cid = march.targetcid, .city = march.targetcity};
        report.attack.left = march.soldiers;
        file(lord, std::move(report));
        return turnRound(march, at);
    }
    Player& owner = *found.player;
    const City& city = *found.city;
    const int watchers = watchingScouts(owner, city);
    // Equal numbers are not enough: 7 scouts against 7 are driven off, 3 come back and 4 fall. A
    // lone scout halves to 0 and is then dropped by `living`, which can leave the march empty.
    const bool slippedPast = scouts > watchers;
    if (!slippedPast) {
        // Driven off, half of them fall.
        march.soldiers[kScout] = scouts / 2;
        march.soldiers = living(march.soldiers);
    }
    report.result = slippedPast ? 0 : 1;
    report.attack.left = march.soldiers;
    report.resist = {.uid = owner.user.uid, .cid = city.cid, .user = owner.user.name, .city = city.name};
    if (watchers > 0) report.resist.soldiers = report.resist.left = {{kScout, watchers}};
    // Copied before the sights are added, so the owner's report does not reveal what the scouts
    // learned. It must also come before `report` is moved away.
    Fought warning = report;
    if (slippedPast) report.seen = whatIsSeen(realm, lord, scouts, owner, city);
    file(lord, std::move(report));
    warning.attacked = false;
    // A result of 0 means success for the reader of the report, so the owner's result is the
    // opposite of the scouts' lord's.
    warning.result = slippedPast ? 1 : 0;
    warning.kind = kEnemyScoutsReport;
    file(owner, std::move(warning));
    if (march.soldiers.empty()) {
        // The id is captured by value because erasing shifts or destroys elements of the list, and
        // `march` must not be touched afterwards.
        std::erase_if(lord.marches, [id = march.id](const March& other) { return other.id == id; });
        return;
    }
    turnRound(march, at);
}

// The order of the cases matters: the owner's warning comes first because its result has the
// opposite sense, and an ownerless place comes before the test of the result, which is 0 there
// too.
std::string scoutingHtml(const Fought& report, bool hidePlaces) {
    const Side& scouts = report.attack;
    const Side& target = report.resist;
    const std::string sent = withCommas(total(scouts.soldiers));
    const std::string lost = withCommas(total(scouts.soldiers) - total(scouts.left));
    const std::string watching = withCommas(total(target.soldiers));
    const std::string from =
        fmt::format("<b>{}</b> of {}{}", escapeHtml(scouts.user), escapeHtml(scouts.city), place(scouts, hidePlaces));
    const std::string at = target.uid == 0 ? fmt::format("{}{}", escapeHtml(target.city), place(target, hidePlaces))
                                           : fmt::format("<b>{}</b> of {}{}", escapeHtml(target.user),
                                                         escapeHtml(target.city), place(target, hidePlaces));
    if (report.kind == kEnemyScoutsReport) {
        const char* outcome = report.result == 0 ? "Our scouts drove them off." : "They got away with what they saw.";
        return fmt::format(
            "<html><body><h2>Enemy scouts</h2><p>Scouts of {} came to {}.</p><p>{}</p>"
            "<p>Their scouts: {}, fallen: {}</p><p>Our scouts: {}</p></body></html>",
            from, at, outcome, sent, lost, watching);
    }
    if (target.uid == 0)
        return fmt::format(
            "<html><body><h2>Scouting</h2><p>{}</p><p>No lord holds this place.</p>"
            "<p>Scouts sent: {}</p></body></html>",
            at, sent);
    if (report.result != 0)
        return fmt::format(
            "<html><body><h2>The scouts were driven off</h2><p>{}</p><p>The city's scouts: {}</p>"
            "<p>Scouts sent: {}, fallen: {}</p></body></html>",
            at, watching, sent, lost);
    return fmt::format("<html><body><h2>Scouting succeeded</h2><p>{}</p>{}<p>Scouts sent: {}</p></body></html>", at,
                       seenHtml(report.seen), sent);
}

}  // namespace sandbox
