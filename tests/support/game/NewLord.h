#pragma once

// A new player's first steps: the form that names a lord, and the city that it founds.

#include <string_view>
#include <utility>

class GameDriver;

namespace journeys {

inline constexpr std::string_view kConfirmLord = "SceneCreateRole/TextButtonConfirm";
/// The new player's answers on the form that names a lord.
inline constexpr std::pair<std::string_view, std::string_view> kLordForm[] = {
    {"SceneCreateRole/TextFieldPlayerName", "Aldric"},
    {"SceneCreateRole/TextFieldFlagName", "AL"},
    {"SceneCreateRole/TextFieldCityName", "Highmoor"},
};

/// Fills the form that names a lord, and sends nothing yet.
void fillTheLordsForm(GameDriver& game);
/// Logs a new player in, names the lord, and waits for the new city and its tutorial; then puts the tutorial away
/// and lets the city settle, as a journey that is not the tutorial's wants it.
void foundTheCityWithoutTheTutorial(GameDriver& game);

}  // namespace journeys
