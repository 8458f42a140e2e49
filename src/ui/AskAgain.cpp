/*
 * Asks at once for a new due time, then repeats it after pauses of 5, 10, 20 and finally 300
 * seconds.
 */
#include "ui/AskAgain.h"

#include <algorithm>

bool AskAgain::shouldAsk(std::int64_t due, std::int64_t now) {
    if (now < due) return false;
    if (due != lastDue_) {
        lastDue_ = due;
        pause_ = kFirstPause;
        nextTry_ = now + pause_;
        return true;
    }
    if (now < nextTry_) return false;
    pause_ = std::min(pause_ * 2, kLongestPause);
    nextTry_ = now + pause_;
    return true;
}
