#include "handlers/Handlers.h"

// The lists of buffs are not kept: only the dialogs that ask read them.
BufferHandler::BufferHandler() : BaseNetHandler("Buffer", {}) {}
