#pragma once

#include <string_view>

/// The kind by which the game finds and closes a dialog without knowing its class. Each feature names its own kinds,
/// with their fixed numbers, in its file of `ui/dialog/types/`: `DialogType::DestroyDialog` is a `DialogKind`. A few
/// kinds share a number; each is still a kind of its own, so that finding or hiding one leaves the other alone.
struct DialogKind {
    int number = 0;
    std::string_view name;

    constexpr bool operator==(const DialogKind& other) const { return number == other.number && name == other.name; }
    explicit constexpr operator int() const { return number; }
};
