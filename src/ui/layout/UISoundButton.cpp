#include "ui/layout/UISoundButton.h"

#include "app/audio/AudioManager.h"

// Plays the click on a completed tap, before listeners get the event.
void UISoundButton::fireTouchEvent(engine::TouchEvent event) {
    if (clicks_ && event == engine::TouchEvent::Ended) playEffect(clickSound_);
    Button::fireTouchEvent(event);
}
