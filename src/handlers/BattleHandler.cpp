#include "handlers/Handlers.h"

// These replies serve only the screens that ask for them.
BattleHandler::BattleHandler() : BaseNetHandler("Battle", {}) {}
