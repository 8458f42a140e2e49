/*
 * Reads the text of a battle's rounds into steps and writes steps out as localized log lines. A
 * report's text is cut at ";" into steps and each step at "," into integers. All steps go into one
 * shared block, and a round keeps just its number and its range in that block, so a round handed
 * out is a view of the battle's own storage. Going the other way, `stepLogLine` picks the soldier
 * or the defence wording by the kind of actor and adds the colour of the acting side.
 */
#include "features/battle/replay/BattleReplayInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data/records/Battle.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

namespace {

constexpr int kSoldierActor = 1;
constexpr int kDefenceActor = 2;
constexpr int kSoldierTarget = 1;
constexpr int kDefenceTarget = 2;
constexpr int kForward = 1;
constexpr int kHold = 2;
constexpr int kTrap = 1;
constexpr int kBarricade = 2;
constexpr int kRollingLog = 4;
constexpr int kStone = 5;

/// Traps, barricades, logs and stones are used up on their target; every other defence shoots like the tower.
bool isSpentDefence(int type) {
    // The two groups differ in the log: these types report how many of them were lost, the others
    // report an attack value and may be struck back.
    return type == kTrap || type == kBarricade || type == kRollingLog || type == kStone;
}

std::string word(std::string_view key) {
    return LocalizationManager::getInstance().getString(key);
}

std::string sideText(int side) {
    return "[" + word(side == 1 ? "battlereplay_log_keyword_attackside" : "battlereplay_log_keyword_defenceside") + "]";
}

std::string directionText(int direction) {
    // Any direction other than 1 and 2 reads as backward.
    const char* key = direction == kForward ? "battlereplay_log_keyword_forward"
                      : direction == kHold  ? "battlereplay_log_keyword_defence"
                                            : "battlereplay_log_keyword_backward";
    return " " + word(key) + " ";
}

std::string tally(int before, int lost, int left) {
    // `tally(100, 30, 70)` gives "100-30=70". The three numbers are printed as the step holds
    // them; the sum is not worked out here.
    return std::to_string(before) + "-" + std::to_string(lost) + "=" + std::to_string(left);
}

std::string soldierTargetName(const BattleReplayStepInfo& step) {
    if (step.targetKind == kSoldierTarget) return StringUtil::getSoldierTypeString(step.targetId);
    if (step.targetKind == kDefenceTarget) return StringUtil::getDefenceTypeString(step.targetId);
    // Every target kind other than 1 and 2 is named as the wall, and its id is not looked at.
    return word("battlereplay_log_keyword_wall");
}

void logSoldierStep(const BattleReplayStepInfo& step, std::ostream& out) {
    // Sides are numbered 1 and 2, so 3 minus one side gives the other.
    const std::string own = sideText(step.side), other = sideText(3 - step.side);
    const std::string actor = StringUtil::getSoldierTypeString(step.actorId);
    out << own << actor << directionText(step.direction);
    // A unit that holds its place shows the direction word alone, without a distance.
    if (step.direction != kHold) out << step.distance;
    if (step.attacks) {
        out << ", " << word("battlereplay_log_keyword_attack") << step.attackValue << "," << other
            << soldierTargetName(step) << tally(step.targetBefore, step.targetLost, step.targetLeft);
    }
    out << "\n";
    // The strike back gets a line of its own with the roles turned round: the target acts and the
    // tally is the actor's. It is written just for a step that also attacked.
    if (step.attacks && step.fightBack) {
        out << other << soldierTargetName(step) << " " << word("battlereplay_log_keyword_fightback") << " "
            << step.fightBackValue << "," << own << actor << tally(step.actorBefore, step.actorLost, step.actorLeft)
            << "\n";
    }
}

void logDefenceStep(const BattleReplayStepInfo& step, std::ostream& out) {
    // The target of a defence is labelled as side 1 whatever `step.side` holds, while the
    // strike-back line further down works the label out from `step.side`.
    const std::string own = sideText(step.side), attackers = sideText(1);
    const std::string defence = StringUtil::getDefenceTypeString(step.actorId);
    const std::string target = StringUtil::getSoldierTypeString(step.targetId);
    const std::string targetTally = tally(step.targetBefore, step.targetLost, step.targetLeft);
    // A used-up defence is finished here, so its strike-back fields are never written.
    if (isSpentDefence(step.actorId)) {
        if (step.attacks)
            out << own << defence << word("battlereplay_log_keyword_lost") << step.actorLost << "," << attackers
                << target << targetTally << "\n";
        else
            out << own << defence << word("battlereplay_log_keyword_nolose") << "\n";
        return;
    }
    if (!step.attacks) {
        out << own << defence << word("battlereplay_log_keyword_noattack") << "\n";
        return;
    }
    out << own << defence << " " << word("battlereplay_log_keyword_attack") << " " << step.attackValue << ","
        << attackers << target << targetTally << "\n";
    if (step.fightBack) {
        out << sideText(3 - step.side) << target << " " << word("battlereplay_log_keyword_fightback") << " "
            << step.fightBackValue << "," << own << defence << tally(step.actorBefore, step.actorLost, step.actorLeft)
            << "\n";
    }
}

/// What `StringUtil::toInt` reads from a field of a step, without its general look-ups: a battle has thousands of
/// steps of seventeen fields each. Leading blanks and one plus sign are passed over, the digits after an optional
/// minus read until anything else, a field without digits is 0 and one beyond an int's range its nearest end.
int stepNumber(std::string_view text) {
    std::size_t at = 0;
    const std::size_t size = text.size();
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (at < size && blank(text[at])) ++at;
    // A plus directly before a minus is not passed over: "+-5" then starts with a character that
    // is neither minus nor digit and reads as 0, where skipping the plus would give -5.
    if (at < size && text[at] == '+' && !(at + 1 < size && text[at + 1] == '-')) ++at;
    const bool negative = at < size && text[at] == '-';
    if (negative) ++at;
    const std::size_t digits = at;
    // This is 2147483649, one more than the size of the smallest int. Holding the value there
    // after each digit keeps the next multiplication by ten far inside 64 bits, however long the
    // number, and still tells "too large" from the exact limit.
    constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
    std::int64_t value = 0;
    for (; at < size && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(value * 10 + (text[at] - '0'), kBeyond);
    if (at == digits) return 0;
    // The size of the smallest int is 2147483648, so "-2147483648" is converted exactly and
    // "-2147483649" is held at the limit. The sign is applied while the value is still 64 bits
    // wide.
    if (negative)
        return value > -std::int64_t{std::numeric_limits<int>::min()} ? std::numeric_limits<int>::min()
                                                                      : static_cast<int>(-value);
    return value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

}  // namespace

std::vector<std::string_view> splitReplayText(std::string_view text, char separator) {
    // The pieces are views into `text` and must not outlive it. "a;;b;" gives "a", "" and "b"; an
    // empty text gives no piece.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

bool BattleReplayStepInfo::init(std::string_view text) {
    // The same cuts as `splitReplayText`, without keeping the pieces: a step is read for every step of a battle.
    std::array<int, kFieldCount> v{};
    std::size_t count = 0, start = 0;
    const std::size_t size = text.size();
    // Stops once seventeen fields are read, so further fields in the text are ignored.
    while (count < v.size()) {
        std::size_t end = start;
        while (end < size && text[end] != ',') ++end;
        if (end == size) {
            // The rest after the last comma counts as a field just when it is not empty: sixteen
            // fields followed by a comma are still sixteen, and the step is refused.
            if (start < size) v[count++] = stepNumber(text.substr(start));
            break;
        }
        // An empty field between two commas counts and reads as 0, which keeps the later fields at
        // their places.
        v[count++] = stepNumber(text.substr(start, end - start));
        start = end + 1;
    }
    // Tested before anything is assigned, which is what leaves the step untouched on failure.
    if (count < v.size()) return false;
    *this = {.side = v[0],
             .actorKind = v[1],
             .actorId = v[2],
             .direction = v[3],
             .distance = v[4],
             .attacks = v[5] == 1,
             .attackValue = v[6],
             .targetKind = v[7],
             .targetId = v[8],
             .targetBefore = v[9],
             .targetLost = v[10],
             .targetLeft = v[11],
             .fightBack = v[12] == 1,
             .fightBackValue = v[13],
             .actorBefore = v[14],
             .actorLost = v[15],
             .actorLeft = v[16]};
    return true;
}

const BattleReplayStepInfo& BattleReplayRoundInfo::getStep(int index) const {
    // The negative test comes first because the cast would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= steps_.size())
        throw std::out_of_range("no step " + std::to_string(index) + " in round " + std::to_string(round_));
    return steps_[static_cast<std::size_t>(index)];
}

void BattleReplayInfo::addRound(int round, std::string_view text) {
    // The pieces of `splitReplayText(text, ';')`, read where they stand: an empty piece holds no step. The steps go on
    // the end of the battle's block whatever the round, so those of the rounds before stay where they are.
    const std::size_t first = steps_.size();
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further separator `find` returns `npos`, and the minimum turns that into the
        // end of the text. `start` then passes the end and the loop stops.
        const std::size_t end = std::min(text.find(';', start), text.size());
        BattleReplayStepInfo step;
        // A refused piece leaves no gap, so a step's index is its place among the readable steps,
        // not among the pieces of the text.
        if (step.init(text.substr(start, end - start))) steps_.push_back(step);
        start = end + 1;
    }
    // Rounds mostly come in order, so the place is sought from the end: behind the last that is not greater.
    auto place = rounds_.end();
    while (place != rounds_.begin() && std::prev(place)->round > round) --place;
    // With rounds 1 and 3 present, round 2 goes between them and a second 3 goes last. A round
    // without a readable step is entered too, with a count of 0.
    rounds_.insert(place, {round, first, steps_.size() - first});
}

BattleReplayRoundInfo BattleReplayInfo::getRoundAtIndex(int index) const {
    // A negative index becomes a huge unsigned one, so `at` throws for it as well.
    const Round& found = rounds_.at(static_cast<std::size_t>(index));
    // Rounds store offsets instead of pointers, so they stay right when `steps_` grows and moves.
    // The span built here does point into the block.
    return {found.round, std::span(steps_).subspan(found.first, found.count)};
}

int BattleReplayInfo::getRoundCorrespondingIndex(int round) const {
    // Takes the first match, so of two rounds with the same number the one added earlier is found.
    const auto found = std::ranges::find_if(rounds_, [round](const Round& r) { return r.round == round; });
    return found == rounds_.end() ? -1 : static_cast<int>(found - rounds_.begin());
}

int BattleReplayInfo::getStartRound() const {
    return rounds_.empty() ? 0 : rounds_.front().round;
}

int BattleReplayInfo::getEndRound() const {
    return rounds_.empty() ? 0 : rounds_.back().round;
}

void BattleReplayParser::parse(const std::vector<MemBattleReport>& reports, BattleReplayInfo& info) const {
    // One block for the steps of the whole battle, sized once: a piece between separators holds at most one step.
    std::size_t pieces = 0;
    // Separators plus one is an upper bound: "a;b" counts 2, and "a;b;" counts 3 though it holds
    // at most two steps.
    for (const MemBattleReport& report : reports)
        pieces += static_cast<std::size_t>(std::ranges::count(report.report, ';')) + 1;
    info.reserveMore(reports.size(), pieces);
    for (const MemBattleReport& report : reports) info.addRound(report.round, report.report);
}

void BattleReplayParser::generateStepLog(const BattleReplayStepInfo& step, std::ostream& stream) const {
    // Any other kind of actor writes nothing, which gives `stepLogLine` an empty text.
    if (step.actorKind == kSoldierActor)
        logSoldierStep(step, stream);
    else if (step.actorKind == kDefenceActor)
        logDefenceStep(step, stream);
}

BattleLogLine stepLogLine(const BattleReplayStepInfo& step, bool keepLastLineFeed) {
    std::ostringstream text;
    BattleReplayParser().generateStepLog(step, text);
    std::string lines = text.str();
    // Just the last feed goes; the one between an attack and its strike back stays, so the text
    // can still hold two lines.
    if (!keepLastLineFeed && !lines.empty() && lines.back() == '\n') lines.pop_back();
    return {step.side == 1 ? BattleLogLine::kAttackColour : BattleLogLine::kResistColour, std::move(lines)};
}
