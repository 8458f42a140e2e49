#pragma once

class GameWidget;

/// The ways into chat and mail.
namespace routes {

void showMail();
/// The chat line of the main screen, prepared and not yet on stage. Null while there is none.
GameWidget* createMainChatBar();

}  // namespace routes
