/// The stable's horses: those the player starts with, their training, evolving and breaking down.
#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/game/Player.h"

namespace sandbox {

/// Horses are pieces of equipment of this part.
inline constexpr int kHorsePart = 6;
/// A training raises a horse's growth by one, and lasts this long.
inline constexpr Time kHorseTrainingSeconds = 30 * 60;
inline constexpr int kHorseTrainingsPerDay = 3;
/// Premium currency for each horse trained at once.
inline constexpr int kHorseTrainingMoney = 250;

/// The player's horses, laid out on first sight.
std::vector<parts::heroes::Horse>& horsesOf(Player& player);
parts::heroes::Horse& horseOf(Player& player, int aid);
Json::Value describeHorse(const Player& player, const parts::heroes::Horse& horse);
Json::Value describeHorses(Player& player, bool freeOnly);

/// Ends a training whose time is up, which raises its horses' growth.
void settleHorseTraining(Player& player);
Json::Value describeHorseTraining(Player& player, int cityId);
Json::Value startHorseTraining(Player& player, const std::vector<int>& aids);
Json::Value trainHorsesAtOnce(Player& player, const std::vector<int>& aids);
/// Stops the running training: its horses come back as they were, and the day's training stays spent.
Json::Value cancelHorseTraining(Player& player);
/// Lets an idle horse go for good.
Json::Value releaseHorse(Player& player, int aid);
Json::Value evolveHorse(Player& player, int aid, int feedAid);
Json::Value breakDownHorse(Player& player, int aid);
Json::Value putOnHorse(Player& player, int aid, std::int64_t hid);
Json::Value takeOffHorse(Player& player, int aid, std::int64_t hid);

}  // namespace sandbox
