#pragma once

/// The kind by which the game finds and closes a dialog without knowing its class. Each feature names its own kinds,
/// with their fixed numbers, in its file of `ui/dialog/types/`: `DialogType::DestroyDialog` is a `DialogKind`.
enum class DialogKind : int {};
