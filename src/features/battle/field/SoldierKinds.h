#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

/// What tells the twelve soldier kinds apart on the battle field: their frames, their formation and their sounds.
struct ReplaySoldierKind {
    /// The frame counts of one action, in the order of `ReplayAction`.
    struct Frames {
        int idle, walk, attack, hit, die;
    };

    int kind;
    /// What the field calls a group of this kind.
    std::string_view name;
    std::string_view prefix;
    Frames frames;
    int columns, rows;
    float columnSpacing, rowSpacing, rowShift;
    engine::Vec2 anchor;
    std::string_view attackSound;
};

/// The five animations of a figure, as the frame names spell them.
enum class ReplayAction { Idle, Walk, Attack, Hit, Die };

inline constexpr std::string_view kReplayMoveSound = "music/battle_move_cavalry.ogg";
inline constexpr int kReplaySoldierKindCount = 12;
/// Any soldier id that the table does not name stands on the field as this kind.
inline constexpr int kReplayFallbackKind = 5;

/// The kind of a soldier id on the battle field: the tiers of one kind share it.
int replaySoldierKindOf(int soldierId);
const ReplaySoldierKind& replaySoldierKind(int kind);
/// The soldier type 1..12 that orders name as targets: the table's kind, else the id counted round the twelve.
int convertSoldierIdToSoldierType(int soldierId);

std::string_view replayActionWord(ReplayAction action);
int replayFrameCount(const ReplaySoldierKind& kind, ReplayAction action);
/// Seconds each frame of the action is shown.
float replayFrameDelay(ReplayAction action);
/// "militia_walk_{}.png", for `FrameSeries`.
std::string replayFramePattern(const ReplaySoldierKind& kind, ReplayAction action);
