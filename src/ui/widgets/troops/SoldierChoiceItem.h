#pragma once

#include <functional>
#include <string>

#include "data/records/Soldier.h"
#include "ui/GameWidget.h"
#include "ui/widgets/troops/ChoiceRow.h"

class ArmyAvatar;

/// One soldier kind of a march or a troop: its picture and name, how many there are, and how many go, chosen on a
/// `ChoiceRow`. Each dialog gives its own layout, with the same children.
class SoldierChoiceItem : public GameWidget {
public:
    /// `fieldLength`: the digits that the number field takes.
    SoldierChoiceItem(std::string layout, int fieldLength);

    /// `chose` hears of every chosen count.
    void prepareShow(const MemSoldierOwned& soldier, int chosen, std::function<void(int sid, int count)> chose);
    ChoiceRow& choice() { return choice_; }
    int sid() const { return sid_; }

protected:
    void bind() override;

private:
    ChoiceRow choice_;
    int fieldLength_ = 0;
    ArmyAvatar* avatar_ = nullptr;
    std::function<void(int, int)> chose_;
    int sid_ = 0;
};
