#pragma once

#include <vector>

#include "data/stores/AllianceStore.h"
#include "data/stores/ChatStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/WorldStore.h"
#include "util/Singleton.h"

/// The owner of the stores: it makes them, empties them and fills them from the replies that describe the whole
/// state. Stores are data only: they send nothing and fire no event. Main thread only. Like `Writable.h`, this header
/// is for handlers, the application, the data layer, the shell and tests.
class GameState : public Singleton<GameState> {
public:
    // Out of line, or every file that asks for the instance would compile both.
    GameState();
    ~GameState();

    // Filling from a reply. One that cannot be read changes nothing and gives false. Handlers call the first two
    // through app/StateRefresh.h, which also keeps the device's settings in step.
    bool refreshLogin(const Json::Value& reply);
    bool refreshChangeCity(const Json::Value& reply);
    bool refreshQueues(const Json::Value& reply);
    void clearLogin();
    void clearChangeCity();

    PlayerStore player;
    CityStore city;
    KindStore kinds;
    QueueStore queues;
    ChatStore chat;
    AllianceStore alliance;
    WorldStore world;

private:
    struct StateReply;

    bool refresh(const Json::Value& reply, void (GameState::*clear)());
    void takeStatus(const Json::Value& reply, StateReply& state);
    void takeRecords(StateReply& state);
    void takeChatCache(std::vector<MemChatMessageItem> messages, std::vector<MemChatMessageItem> redPackets);
};

/// The owner, for the code that fills or empties the whole state.
inline GameState& gameState() {
    return GameState::getInstance();
}
