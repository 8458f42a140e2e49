/*
 * Gives access to the stores inside the single GameState. Each store has a const accessor for
 * readers and a writable one for handlers, and both refer to the same object, so readers see a
 * change at once. A reference obtained earlier stays valid through a refresh, which changes the
 * stores in place.
 */
#include "data/stores/GameState.h"

#include "data/stores/Writable.h"

GameState::GameState() = default;
GameState::~GameState() = default;

const PlayerStore& playerStore() {
    return gameState().player;
}

const CityStore& cityStore() {
    return gameState().city;
}

const KindStore& kindStore() {
    return gameState().kinds;
}

const QueueStore& queueStore() {
    return gameState().queues;
}

const ChatStore& chatStore() {
    return gameState().chat;
}

const AllianceStore& allianceStore() {
    return gameState().alliance;
}

const WorldStore& worldStore() {
    return gameState().world;
}

PlayerStore& writablePlayer() {
    return gameState().player;
}

CityStore& writableCity() {
    return gameState().city;
}

KindStore& writableKinds() {
    return gameState().kinds;
}

QueueStore& writableQueues() {
    return gameState().queues;
}

ChatStore& writableChat() {
    return gameState().chat;
}

AllianceStore& writableAlliance() {
    return gameState().alliance;
}

WorldStore& writableWorld() {
    return gameState().world;
}
