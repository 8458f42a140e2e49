#pragma once

#include "engine/scene/Director.h"
#include "ui/dialog/UnvisitableWidget.h"

/// An empty sheet over the whole screen, laid under the black veil of a lost connection so that the grounds need not
/// draw what nobody can see.
class GlobalUnvisitableMask : public UnvisitableWidget {
public:
    GlobalUnvisitableMask() { setSize(engine::Director::get().designSize()); }
};
