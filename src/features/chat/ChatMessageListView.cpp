#include "features/chat/ChatMessageListView.h"

#include <algorithm>
#include <utility>

#include "app/events/Chat.h"
#include "data/records/Chat.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "features/chat/ChatRules.h"
#include "handlers/asks/Chat.h"
#include "ui/Translator.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"

using namespace engine;

namespace {

constexpr float kFollowSpeed = 3000;

}  // namespace

void ChatMessageListView::bind() {
    setSize(size_);
    list_ = require<DynamicAnimateVListView>(DynamicAnimateVListView::Config{0, 0, 0, DAVListStickType::Top});
    list_->setSize(size_);
    list_->setDirection(ScrollDirection::Vertical);
    addChild(list_);
    list_->setRows<ChatMessagePanel>(0, [this](ChatMessagePanel& row, int index) { fill(row, index); });
    list_->setScrollListener([this](ScrollEvent event) {
        if (event == ScrollEvent::BounceTop && onPullAtTop_) onPullAtTop_();
    });
    translator_ = require<Translator>(
        [this](const std::string& id, const std::optional<std::string>& text) { onTranslated(id, text); });
    addNode(translator_);
    listen<LogicTriggerEvent::OwnChatEchoed>([this](const MemChatMessageItem& echo) { confirm(echo); });
}

void ChatMessageListView::addBtmMessages(const std::vector<MemChatMessageItem>& messages) {
    if (messages.empty()) return;
    const bool follow =
        isNearBottom() || std::any_of(messages.begin(), messages.end(), [](const MemChatMessageItem& message) {
            return message.uid == playerStore().user.uid;
        });
    for (const MemChatMessageItem& message : messages) {
        entries_.push_back({.message = message});
        list_->pushBackItem();
    }
    // A finger on the list keeps it where it is.
    if (follow && !list_->isPressed()) list_->scrollToBottom(kFollowSpeed);
}

void ChatMessageListView::addTopMessages(const std::vector<MemChatMessageItem>& messages) {
    keepBottom([&] {
        for (const MemChatMessageItem& message : messages) {
            entries_.push_front({.message = message});
            list_->insertItemAt(0);
        }
    });
}

void ChatMessageListView::fill(ChatMessagePanel& row, int index) {
    if (index < 0 || index >= count()) return;
    row.setOnTranslate([this, index] { toggleTranslation(index); });
    const float height = row.prepareShow(entries_[static_cast<std::size_t>(index)]);
    keepBottom([&] { list_->notifyItemHeightChange(index, height); });
}

void ChatMessageListView::keepBottom(const std::function<void()>& change) {
    // The list keeps its top still as the rows change, and a chat its newest rows.
    const float fromBottom = list_->innerOffset().y;
    change();
    const float highest = list_->scrollRange().minY();
    list_->setInnerOffset({list_->innerOffset().x, std::clamp(fromBottom, highest, 0.f)});
}

bool ChatMessageListView::isNearBottom() const {
    const float content = list_->innerContainer()->size().height;
    const float view = list_->size().height;
    // The content's y runs from view - content (at its top) up to 0 (at its bottom).
    return content <= view || list_->innerContainer()->position().y > -view;
}

void ChatMessageListView::confirm(const MemChatMessageItem& echo) {
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        MemChatMessageItem& mine = entries_[index].message;
        if (mine.sendSuccess || !mine.id.empty() || mine.userName != echo.userName ||
            mine.chatMessage != echo.chatMessage || mine.channel != echo.channel) {
            continue;
        }
        mine.sendSuccess = true;
        mine.id = echo.id;
        mine.unionPos = echo.unionPos;
        list_->forceRefreshItem(static_cast<int>(index));
        return;
    }
}

void ChatMessageListView::toggleTranslation(int index) {
    if (index < 0 || index >= count()) return;
    ChatEntry& entry = entries_[static_cast<std::size_t>(index)];
    const MemChatMessageItem& message = entry.message;
    if (entry.translated) {
        const ChatTranslateItem original{.id = message.id, .text = message.translateText};
        refreshWhere(
            [&](ChatEntry& each) { return each.message.id == original.id && std::exchange(each.translated, false); });
        trigger<LogicTriggerEvent::TranslationHidden>(original);
        return;
    }
    // A message translated before, in another view, switches at once.
    if (!message.translateText.empty()) return onTranslated(message.id, message.translateText);
    entry.translating = true;
    list_->forceRefreshItem(index);
    translator_->request(message.id,
                         message.shareType == ChatShareType::None ? message.chatMessage : chat::shareComment(message));
}

void ChatMessageListView::onTranslated(const std::string& id, const std::optional<std::string>& translation) {
    refreshWhere([&](ChatEntry& entry) {
        if (entry.message.id != id) return false;
        if (translation) keepTranslation(entry.message, *translation);
        entry.translating = false;
        // A failed translation leaves the text as it was, to be asked for again.
        if (translation) {
            entry.message.translateText = *translation;
            entry.translated = true;
        }
        return true;
    });
}

void ChatMessageListView::keepTranslation(const MemChatMessageItem& message, const std::string& translation) {
    const std::string partner = chat::partnerOf(message, playerStore().user.name);
    asks::keepTranslation(message.channel, partner, message.id, translation);
}

void ChatMessageListView::refreshWhere(const std::function<bool(ChatEntry&)>& change) {
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (change(entries_[index])) list_->forceRefreshItem(static_cast<int>(index));
    }
}
