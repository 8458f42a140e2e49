#pragma once

#include <functional>
#include <vector>

namespace engine {
class CheckBox;
}

/// Check boxes of which exactly one is ticked. A box may be refused by `allowed`, which says why itself; the earlier
/// choice then stays ticked.
class ShareChoice {
public:
    using Allowed = std::function<bool(int index)>;

    void setBoxes(std::vector<engine::CheckBox*> boxes, Allowed allowed);
    void choose(int index);
    int chosen() const { return chosen_; }

private:
    void show();

    std::vector<engine::CheckBox*> boxes_;
    Allowed allowed_;
    int chosen_ = 0;
};
