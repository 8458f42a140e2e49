#pragma once

/// The game's state for the code that changes it: handlers, the application, the data layer, the shell and tests.
/// Screens read it through the stores' own headers and ask a handler for a change; `tools/check_includes.py` keeps
/// this header out of their reach. Include the store's header too, for its definition.

struct PlayerStore;
struct CityStore;
struct KindStore;
struct QueueStore;
struct ChatStore;
struct AllianceStore;
class WorldStore;

PlayerStore& writablePlayer();
CityStore& writableCity();
KindStore& writableKinds();
QueueStore& writableQueues();
ChatStore& writableChat();
AllianceStore& writableAlliance();
WorldStore& writableWorld();
