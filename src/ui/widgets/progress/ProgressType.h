#pragma once

/// The category that the queue panel shows.
enum class ProgressCatType { Troop = 0, Train = 1, Research = 2, Building = 3, Auto = 4 };

/// The kind of a row of the queue panel.
enum class ProgressType { Troop = 0, Barrack = 1, Defence = 2, Technic = 3, Building = 4, Escape = 5, Wounded = 6 };
