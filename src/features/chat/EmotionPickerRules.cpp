/*
 * Turns a tile's index into a place by division and remainder: emotions fill columns from the
 * right, packets fill rows from the top.
 */
#include "features/chat/EmotionPickerRules.h"

#include <algorithm>

namespace picker {
namespace {

constexpr float kEmotionInset = 32;
constexpr float kEmotionRow = 55;
constexpr float kFirstRowY = 245;

// Rounds up, so that a part-filled line counts whole: 11 tiles at 5 each give (11 + 4) / 5 = 3.
int ceilDiv(int count, int per) {
    return count <= 0 ? 0 : (count + per - 1) / per;
}

}  // namespace

float emotionWidth(int count) {
    return kEmotionColumn * static_cast<float>(ceilDiv(count, kEmotionRows));
}

// Emotion 6 of 12: the width is 70 * 3 = 210, so x is 210 - 70 - 32 = 108 and y is 245 - 55 = 190.
engine::Vec2 emotionAt(int index, int count) {
    return {emotionWidth(count) - kEmotionColumn * static_cast<float>(index / kEmotionRows) - kEmotionInset,
            kFirstRowY - kEmotionRow * static_cast<float>(index % kEmotionRows)};
}

float packetInnerHeight(int count, float height) {
    return std::max(height, kPacketRow * static_cast<float>(ceilDiv(count, kPacketColumns)));
}

engine::Vec2 packetAt(int index, float innerHeight) {
    return {kPacketWidth * static_cast<float>(index % kPacketColumns),
            innerHeight - kPacketRow * static_cast<float>(index / kPacketColumns + 1)};
}

}  // namespace picker
