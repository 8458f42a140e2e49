#pragma once

#include <string>

namespace engine {
class Node;
}

/// What the layers below the screen ask of it.
namespace routes {

/// A warning dialog that only informs. The text is markup.
void showMessageBox(const std::string& title, const std::string& text);
/// Lays an `EditMaskLayer` over the screen. Null while there is no scene.
engine::Node* showEditTextMask();
/// Both close the connection and go back to the logon scene, where the player logs in afresh: this one because the
/// publisher's account has changed.
void logOnWithOtherAccount();
void logOnAgain();
/// The tutorial of the first battle, which shows only once, and only in the city.
void showBattleTutorial();

}  // namespace routes
