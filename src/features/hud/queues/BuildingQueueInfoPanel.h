#pragma once

#include <cstdint>

#include "engine/widgets/Label.h"
#include "ui/GameWidget.h"

/// Above the building queues: how many are free out of how many, how long the extra queue still lasts, and the way
/// to get one.
class BuildingQueueInfoPanel : public GameWidget {
public:
    BuildingQueueInfoPanel();

    void prepareShow() { refreshView(); }
    void refreshView();
    void updateBuffTime();

protected:
    void bind() override;

private:
    void setQueueText(const char* gap);

    std::int64_t extraQueueEnd_ = 0;
    engine::Label* buffInfo_ = nullptr;
    engine::Label* queueInfo_ = nullptr;
};
