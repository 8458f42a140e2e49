#pragma once

#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace chat {

/// Whether a plain message is an emotion, which views play instead of printing.
bool isEmotionText(const std::string& text);
/// Plays the emotion that `text` names just after the label's text, in place of `shown`, which goes first. Returns
/// the new animation, or null when the text names none.
engine::Sprite* playEmotionAfter(engine::Label& label, const std::string& text, engine::Sprite* shown, float scale);

}  // namespace chat
