#pragma once

#include <array>
#include <list>
#include <string>

#include "data/records/Chat.h"
#include "features/chat/MainChatDialog.h"
#include "ui/GameWidget.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

/// The strip above the bottom bar: the last two lines of the world's, the alliance's or the private channel (group
/// rooms too), a button that cycles them, a pulsing dot on each that has news unseen, and the way into the chat
/// dialog on the channel shown.
class MainChatBar : public GameWidget {
public:
    /// The bar's three channels, in the order of the button.
    enum class Slot { World = 0, Union = 1, Private = 2 };
    static constexpr int kSlots = 3;

    /// The festival's skin has a layout of its own.
    MainChatBar();

    void prepareShow(ChatDialogType type = ChatDialogType::MainScreen);
    void switchToChannel(Slot slot);
    /// Moves the message into its slot as the newer line.
    void push(Slot slot, const MemChatMessageItem& message);
    void setReadChannel(Slot slot);

    Slot channel() const { return slot_; }
    /// The older and the newer line of a slot, as markup.
    const std::array<std::string, 2>& lines(Slot slot) const { return lines_[static_cast<std::size_t>(slot)]; }
    bool hasNews(Slot slot) const;

protected:
    void bind() override;

private:
    /// The festival's channel keys and band.
    bool festiveKeys_ = false;
    void refresh();
    void pushLast(Slot slot, const std::list<MemChatMessageItem>* messages);
    void openChat();
    /// Whether the chat dialog shows the slot's channel now.
    bool isShownInDialog(Slot slot, ChatChannelType channel) const;
    void onMessage(Slot slot, ChatChannelType channel, const MemChatMessageItem& message);

    Slot slot_ = Slot::World;
    ChatDialogType type_ = ChatDialogType::MainScreen;
    std::array<std::array<std::string, 2>, kSlots> lines_;
    /// The emotion that each line plays after its name, or empty.
    std::array<std::array<std::string, 2>, kSlots> emotions_;
    std::array<engine::Sprite*, 2> shownEmotions_{};
    std::array<engine::Widget*, kSlots> dots_{};
    engine::Button* channelButton_ = nullptr;
};
