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
/// Goes back to the logon scene because the publisher's account has changed.
void logOnWithOtherAccount();
/// Closes the connection and goes back to the logon scene, where the player logs in afresh.
void logOnAgain();

}  // namespace routes
