/// The blacksmith's side of a player: equipment pieces, their designs and suits, materials, and forging.
#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/game/Player.h"

namespace sandbox::armory {

using parts::heroes::Armory;
using parts::heroes::Piece;

inline constexpr int kSpecialStuff = 100001;
inline constexpr int kColors = 5;
/// Parts that the forge makes: helmet, armour, shoes, accessory and weapon.
inline constexpr int kForgedParts = 5;

inline int partOf(int cfgId) {
    return cfgId % 10;
}
inline int colorOf(int cfgId) {
    return cfgId / 10 % 10;
}
inline int groupOf(int cfgId) {
    return cfgId / 100;
}
inline int pieceId(int group, int color, int part) {
    return group * 100 + color * 10 + part;
}

/// Material ids: each group's colours follow each other, white first.
int stuffId(int group, int color);
int stuffGroupOf(int stuffId);
int stuffColorOf(int stuffId);

Armory& armoryOf(Player& player);
/// A piece as the client reads it, with its wearer's name when it has one.
Json::Value describePiece(const Player& player, int cfgId, int aid = 0, std::int64_t hid = 0);
/// A design to forge, with what it needs.
Json::Value describeDesign(const Player& player, int cfgId);
Json::Value describeStuff(int stuffId, int count);
Json::Value describeSuit(int group);
/// The pieces that hero `hid` wears.
Json::Value wornBy(const Player& player, std::int64_t hid);
/// The designs, white, of a part; or of every forged part of a suit.
std::vector<int> designsOfPart(int part);
std::vector<int> designsOfSuit(int group);
/// The ten weights of the forge's colours.
std::vector<double> forgeWeights();
/// The colour that the forge gives with these materials, chosen by the weights.
int forgedColor(Armory& armory, const std::vector<int>& materials);
/// The goods that give materials, and the material each gives.
struct StuffGoods {
    int gid;
    int stuffId;
};
const std::vector<StuffGoods>& stuffGoods();

/// What a start with a grown city has at the blacksmith.
void startArmory(Player& player);

}  // namespace sandbox::armory
