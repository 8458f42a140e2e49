// The ways into chat that other features take.

#include "features/chat/MainChatBar.h"
#include "features/chat/private/PrivateChatSendDialog.h"
#include "routes/Chat.h"
#include "ui/ViewController.h"

GameWidget* routes::createMainChatBar() {
    return engine::create<MainChatBar>();
}

GameWidget* routes::createCrossServerChatBar() {
    auto* bar = engine::create<MainChatBar>();
    // A bar that could not be created skips the setup and goes back as null, so the caller has to
    // test what it gets before using it.
    if (bar) bar->prepareShow(ChatDialogType::CrossBattle);
    return bar;
}

void routes::showPrivateChatSend(const std::string& name) {
    openDialog<PrivateChatSendDialog>(name);
}
