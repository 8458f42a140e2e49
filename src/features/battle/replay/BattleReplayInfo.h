#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

struct MemBattleReport;

/// Which army a unit of the battle field belongs to.
enum class BattleReplaySide { Attack = 1, Resist = 2 };

/// What the field's hit listener is told was hit; the wall counts as a defence.
enum class BattleReplaySoldierOrDefence { Soldier = 1, Defence = 2 };

/// The other army.
constexpr BattleReplaySide oppositeSide(BattleReplaySide side) {
    return side == BattleReplaySide::Attack ? BattleReplaySide::Resist : BattleReplaySide::Attack;
}

/// One step of a round: a unit moves, may attack a target, and the target may strike back. A step text holds these
/// seventeen integers in this order, joined by ",".
struct BattleReplayStepInfo {
    static constexpr int kFieldCount = 17;

    int side = 0;
    int actorKind = 0;
    int actorId = 0;
    int direction = 0;
    int distance = 0;
    bool attacks = false;
    int attackValue = 0;
    int targetKind = 0;
    int targetId = 0;
    int targetBefore = 0;
    int targetLost = 0;
    int targetLeft = 0;
    bool fightBack = false;
    int fightBackValue = 0;
    int actorBefore = 0;
    int actorLost = 0;
    int actorLeft = 0;

    /// False, leaving the step as it was, when the text holds fewer than seventeen integers.
    bool init(std::string_view text);
};

/// The steps of one round, in the order in which they happened, as its battle keeps them: valid until a round is added
/// to that battle.
class BattleReplayRoundInfo {
public:
    BattleReplayRoundInfo() = default;
    BattleReplayRoundInfo(int round, std::span<const BattleReplayStepInfo> steps) : round_(round), steps_(steps) {}

    int getRound() const { return round_; }
    void changeRound(int round) { round_ = round; }
    int getStepCount() const { return static_cast<int>(steps_.size()); }
    /// Throws `std::out_of_range` for an index outside the round.
    const BattleReplayStepInfo& getStep(int index) const;

private:
    int round_ = 0;
    std::span<const BattleReplayStepInfo> steps_;
};

/// The rounds of a battle, by ascending number; a round added with a number already there stands behind it. The steps
/// of all rounds lie in one block, in the order in which they were read.
class BattleReplayInfo {
public:
    /// A step text that cannot be read is left out; the others keep their order.
    void addRound(int round, std::string_view text);
    /// Room for that many rounds and steps more than it holds.
    void reserveMore(std::size_t rounds, std::size_t steps) {
        rounds_.reserve(rounds_.size() + rounds);
        steps_.reserve(steps_.size() + steps);
    }

    int getRoundCount() const { return static_cast<int>(rounds_.size()); }
    /// Throws `std::out_of_range` for an index outside the battle.
    BattleReplayRoundInfo getRoundAtIndex(int index) const;
    /// The first round of that number, or -1.
    int getRoundCorrespondingIndex(int round) const;
    /// 0 when there is no round.
    int getStartRound() const;
    int getEndRound() const;

private:
    struct Round {
        int round = 0;
        std::size_t first = 0, count = 0;
    };

    std::vector<Round> rounds_;
    std::vector<BattleReplayStepInfo> steps_;
};

/// Reads a stored battle's rounds and writes the battle log.
class BattleReplayParser {
public:
    /// Adds every report's round in list order, keeping what `info` held.
    void parse(const std::vector<MemBattleReport>& reports, BattleReplayInfo& info) const;
    /// The step's lines of the battle log, each ending in a line feed.
    void generateStepLog(const BattleReplayStepInfo& step, std::ostream& stream) const;
};

/// A step's lines of the log as the battle screens show them, in the colour of the acting side.
struct BattleLogLine {
    static constexpr engine::Color3 kAttackColour{209, 57, 50};
    static constexpr engine::Color3 kResistColour{146, 199, 222};

    engine::Color3 colour;
    /// Without the last line feed, unless asked to keep it.
    std::string text;
};
/// The battle log keeps each line's feed; the one-line log of the battle screen drops the last.
BattleLogLine stepLogLine(const BattleReplayStepInfo& step, bool keepLastLineFeed = false);

/// Cuts a text at every separator: each piece before one is kept, even empty, and the rest after the last only when
/// it is not empty.
std::vector<std::string_view> splitReplayText(std::string_view text, char separator);
