#pragma once

#include "engine/base/Geometry.h"

/// Where the picker places its tiles, as plain functions.
namespace picker {

/// Emotions stand five to a column, the first column at the right edge.
inline constexpr int kEmotionRows = 5;
inline constexpr float kEmotionColumn = 70;
inline constexpr float kEmotionHeight = 275;
/// Red packets stand five to a row, from the top.
inline constexpr int kPacketColumns = 5;
inline constexpr float kPacketWidth = 144;
inline constexpr float kPacketRow = 150;

/// The width of the emotion page's scroll view for `count` emotions.
float emotionWidth(int count);
/// The centre of emotion `index` of `count`.
engine::Vec2 emotionAt(int index, int count);
/// The packet page's inner height: every row of `count` tiles, at least the visible `height`.
float packetInnerHeight(int count, float height);
/// The lower left corner of packet tile `index` in an inner container of `innerHeight`.
engine::Vec2 packetAt(int index, float innerHeight);

}  // namespace picker
