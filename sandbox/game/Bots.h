/// Bots: players without a connection, seeded with the realm, who take a turn now and then. A turn calls the same
/// rules as a player's request, and a refusal leaves the bot as it was.
#pragma once

#include <string>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// Seeds the bots, their cities and their alliances, unless the realm has them already.
void seedBots(Realm& realm, Time now);
/// Gives each bot a market with its offers on it, as far as its city holds what they need, and what it marches with:
/// a military school and a captain.
void openBotMarkets(Realm& realm, Time now);
/// Lets each bot whose time has come take a turn, one every `pace` seconds. Returns whether any did.
bool takeBotTurns(Realm& realm, Time now, Time pace);
/// Every `pace` seconds the nearest bot that is not the player's ally and has a free hero sends a tenth of its fighting
/// soldiers to plunder each player's city: a real march, which fights at its arrival, and a hostile march for the
/// player, who is told of it. Returns whether any set out.
bool raidPlayers(Realm& realm, Time now, Time pace);
/// A bot tells how its march at `goal` ended: beaten there, or the winner, and what it carries home. The world hears
/// of a march on a lord's city; of any other its allies, or the world when it has none.
void tellOutcome(Realm& realm, const Player& bot, const std::string& goal, bool won, const Amounts& carried,
                 bool atCity);
/// The bot takes its next turn at once. Returns what it tried, as in "hunt", and whether the rules allowed it.
struct Turn {
    std::string action;
    bool done = false;
};
Turn takeTurn(Realm& realm, Player& bot, Time now);

}  // namespace sandbox
