#include "handlers/Handlers.h"

#include "net/NetMessageController.h"

void registerNetHandlers([[maybe_unused]] NetMessageController& controller) {}
