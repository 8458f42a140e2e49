/*
 * Brings two quest lists together, Google Play's from the shell and the game server's. Each
 * arrives on its own and raises its flag, and checkAllQuestReady compares them once both are
 * there. The server's list is replaced as a whole, while Google's is merged by quest id, so quests
 * absent from a new report stay known.
 */
#include "platform/GPQuestManager.h"

#include <algorithm>

#include "app/Subscriber.h"
#include "data/stores/PlayerStore.h"
#include "platform/GPServiceManager.h"
#include "platform/Shell.h"
#include "protocol/Event.h"
#include "util/json/Parse.h"
#include "util/json/TryRead.h"

void MemGPQuestItem::onDecode(const Json::Value&) {
    // A number outside the enum, such as 0 or 7, counts as Expired, so the quest is neither
    // accepted nor given progress.
    if (state < GPQuestState::Upcoming || state > GPQuestState::Failed) state = GPQuestState::Expired;
    currCount = std::max(currCount, 0);
}

void GPQuestManager::loadQuestFromServer() {
    // Further calls do nothing until setGPQuest clears the flag.
    if (std::exchange(serverQuestsRequested_, true)) return;
    googleQuestsLoaded_ = serverQuestsLoaded_ = false;
    sendRequest(VTProtocol::Event::GetQuestEventRequest{});
}

SocialShell* GPQuestManager::questShell() {
    if (!playerStore().accountBinding.googleBound) return nullptr;
    GPServiceManager& service = GPServiceManager::getInstance();
    // Only starts the connection; the request that follows does not wait for its outcome.
    if (!service.isConnected()) service.connectGPService(true);
    return &currentShell().social();
}

void GPQuestManager::loadQuestFromGP() {
    if (SocialShell* shell = questShell()) shell->loadQuest();
}

void GPQuestManager::showQuest() {
    if (SocialShell* shell = questShell()) shell->showQuests();
}

void GPQuestManager::acceptQuest(const std::string& questId) {
    if (SocialShell* shell = questShell()) shell->acceptQuest(questId);
}

void GPQuestManager::sendEvent(const std::string& eventId, int increment) {
    if (SocialShell* shell = questShell()) shell->submitEvent(eventId, increment);
}

void GPQuestManager::setGPQuest(const std::string& text) {
    const Json::Value report = json::parse(text).value_or(Json::Value());
    for (const Json::Value& element : json::elements(json::member(report, "questList"))) {
        auto quest = json::tryRead<MemGPQuestItem>(element, "a Google Play quest");
        if (!quest) continue;
        MemGPQuestItem& known = googleQuests_[quest->questId];
        // Progress already passed on may be newer than the report. With 8 known and 5 reported, 8
        // stays, or the last 3 would be sent again.
        quest->currCount = std::max(quest->currCount, known.currCount);
        known = std::move(*quest);
    }
    for (const auto& [id, quest] : googleQuests_) {
        // The state here stays Open, so progress waits for a report that says Accepted.
        if (quest.state == GPQuestState::Open) acceptQuest(id);
    }
    serverQuestsRequested_ = false;
    googleQuestsLoaded_ = true;
    checkAllQuestReady();
}

void GPQuestManager::setServerQuest(const std::vector<MemServerQuestItem>& quests) {
    serverQuests_.clear();
    for (const MemServerQuestItem& quest : quests) serverQuests_.emplace(quest.questId, quest);
    serverQuestsLoaded_ = true;
    if (!playerStore().accountBinding.googleBound) return;
    loadQuestFromGP();
    checkAllQuestReady();
}

void GPQuestManager::checkAllQuestReady() {
    if (!googleQuestsLoaded_ || !serverQuestsLoaded_) return;
    for (auto& [id, quest] : googleQuests_) {
        const auto server = serverQuests_.find(id);
        if (quest.state != GPQuestState::Accepted || server == serverQuests_.end()) continue;
        const int count = server->second.curCount;
        // Google takes increments, not totals: 8 on the server against 5 known sends 3. Storing 8
        // in the same step makes a second check send nothing.
        if (count > quest.currCount) sendEvent(quest.eventId, count - std::exchange(quest.currCount, count));
    }
}
