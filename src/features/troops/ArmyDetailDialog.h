#pragma once

#include <optional>

#include "data/records/Soldier.h"
#include "engine/base/Geometry.h"
#include "ui/GameWidget.h"
#include "ui/widgets/troops/ArmyAvatar.h"

namespace engine {
class Label;
class ListView;
}  // namespace engine

/// One soldier or defence kind in full over the draft tab: its attributes with what technologies add, what makes up
/// the time to train one, and the buttons to dissolve, train and train in several barracks, or the conditions still
/// to meet. It slides in from the right and out again.
class ArmyDetailDialog : public GameWidget {
public:
    ArmyDetailDialog(int buildingId, const MemBarrackArmy& army, bool wall);

    const MemBarrackArmy& army() const { return army_; }
    /// New lists have come: the same kind as it now stands.
    void refreshCount(const MemBarrackArmy& army);
    void slideIn();
    /// Fits an attribute's title and value into its box: side by side, smaller when wide, else the value below.
    void dealAttrPosition(engine::Label& title, engine::Label& value);
    void slideOut();

protected:
    void bind() override;

private:
    void fillAttributes();
    void fillConditions();
    void fillTimes();
    void placeConditions(engine::ListView& list, float widest);
    void dealAllAttrPosition();
    void train();
    void trainInBatch();
    void dissolve();

    ArmyAvatar* avatar_ = nullptr;
    engine::Widget* container_ = nullptr;
    int buildingId_ = 0;
    MemBarrackArmy army_;
    bool wall_ = false;
    /// Where the list of conditions stands in the layout, before it is centred.
    std::optional<engine::Vec2> conditionsHome_;
};
