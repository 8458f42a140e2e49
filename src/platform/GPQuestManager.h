#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/Event.h"
#include "util/Singleton.h"
#include "util/json/Fields.h"

class SocialShell;

enum class GPQuestState { Upcoming = 1, Open, Accepted, Completed, Expired, Failed };

/// A quest as Google Play knows it.
struct MemGPQuestItem {
    std::string questId;
    std::string eventId;
    int mileStone = 0;
    int currCount = 0;
    GPQuestState state = GPQuestState::Expired;
    VT_FIELDS(questId, eventId, mileStone, currCount, state);

    void onDecode(const Json::Value& object);
};

/// Accepts the open quests of Google Play and passes the server's progress on to them. The shell is asked nothing
/// unless the account is bound to Google.
class GPQuestManager : public Singleton<GPQuestManager> {
public:
    /// Asks once, until the shell's list has come.
    void loadQuestFromServer();
    void loadQuestFromGP();
    void showQuest();

    void setGPQuest(const std::string& text);
    void setServerQuest(const std::vector<MemServerQuestItem>& quests);
    const std::map<std::string, MemServerQuestItem>& getServerQuestMap() const { return serverQuests_; }

private:
    /// Null without a Google binding.
    SocialShell* questShell();
    void acceptQuest(const std::string& questId);
    void sendEvent(const std::string& eventId, int increment);
    void checkAllQuestReady();

    std::map<std::string, MemGPQuestItem> googleQuests_;
    std::map<std::string, MemServerQuestItem> serverQuests_;
    bool googleQuestsLoaded_ = false;
    bool serverQuestsLoaded_ = false;
    bool serverQuestsRequested_ = false;
};
