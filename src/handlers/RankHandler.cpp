#include "handlers/Handlers.h"

// These replies serve only the screens that ask for them.
RankHandler::RankHandler() : BaseNetHandler("Rank", {}) {}
