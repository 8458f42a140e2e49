#pragma once

#include <vector>

/// What the player must hear of, once, when a file that keeps the game between runs was found damaged or cannot be
/// written: the game goes on with what it could keep, and says what that is.
struct StorageNotice {
    enum class Kind {
        /// The settings of this device were damaged and set aside: they are back at their defaults.
        SettingsReset,
        /// The settings were damaged and their folder cannot be written: changes to them last only this run.
        SettingsNotSaved,
        /// The server's saved realm was damaged and set aside: it began afresh.
        RealmReset,
        /// The server's saved realm was damaged and cannot be moved: it began afresh, and nothing of it is saved.
        RealmNotSaved,
        /// The saved private chats were damaged and set aside: `kept` of their messages could still be read.
        PrivateChatsDamaged,
    };

    Kind kind;
    int kept = 0;

    bool operator==(const StorageNotice&) const = default;
};

/// Whoever finds the trouble tells it here; it waits until a screen shows it.
void tellStorageNotice(StorageNotice notice);
/// Each told once, in the order in which they were told.
std::vector<StorageNotice> takeStorageNotices();
