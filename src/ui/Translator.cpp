/*
 * Tracks each message id as waiting or translated. A request marks the id, sends the text and
 * starts a timer; whichever comes first, answer or time-out, removes the mark and calls back.
 */
#include "ui/Translator.h"

#include "app/events/Chat.h"
#include "data/records/Chat.h"
#include "net/NetHttpManager.h"
#include "util/LocalizationManager.h"

namespace {

constexpr int kAnswered = 0;

std::string timerOf(const std::string& id) {
    return "translate " + id;
}

}  // namespace

Translator::Translator(Answer answer) : answer_(std::move(answer)) {
    listen<LogicTriggerEvent::TranslationChanged>([this](const ChatTranslateItem& item) {
        // The erase doubles as the test: an id not waited for here, such as one that has already
        // timed out, is ignored, so a request is never answered twice.
        if (!waiting_.erase(item.id)) return;
        unschedule(timerOf(item.id));
        if (item.retCode != kAnswered) return answer_(item.id, std::nullopt);
        translations_[item.id] = item.text;
        answer_(item.id, item.text);
    });
}

// An empty text, or an id still waiting, is dropped without a callback.
void Translator::request(const std::string& id, const std::string& text) {
    if (const std::string* known = translation(id)) return answer_(id, *known);
    if (text.empty() || isWaiting(id)) return;
    waiting_[id] = true;
    NetHttpManager::getInstance().getTranslate(id, text, LocalizationManager::getInstance().getCurrentLocaleString());
    scheduleOnce(timerOf(id), kPatienceSeconds, [this, id](float) { fail(id); });
}

const std::string* Translator::translation(const std::string& id) const {
    const auto found = translations_.find(id);
    return found == translations_.end() ? nullptr : &found->second;
}

void Translator::fail(const std::string& id) {
    if (waiting_.erase(id)) answer_(id, std::nullopt);
}
