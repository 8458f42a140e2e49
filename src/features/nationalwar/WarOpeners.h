#pragma once

/// The choices of the war's two main-screen buttons, as rules of plain values, and the ways to the windows that
/// they open.

#include <cstdint>

#include "data/NationalWarUtil.h"

namespace nationalWar {

enum class MainWindow { None, WillStart, FinalRank, ChooseCity, MainDetail };
/// The entry button's window: nothing without a war, the coming war outside an alliance, the ranking after the end,
/// then the coming war until the alliance joins, the choice of a city, and the war itself.
MainWindow mainWindowFor(const War& war, std::int64_t now, int unionId);

enum class FunctionWindow { None, StartConvene, ConveneDetail, DispatchOrReinforce };
/// The function button's window, by the phase alone.
FunctionWindow functionWindowFor(NationalWarState state, UnionPosition unionPos);

void showMainDialog();
void showFunctionalDialog();

}  // namespace nationalWar
