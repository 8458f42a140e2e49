#pragma once

#include <vector>

#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class Button;
}

/// One level's button of the search.
class FindMonsterLevelItem : public GameWidget {
public:
    FindMonsterLevelItem();

    void prepareShow(int level);
    int getLevel() const { return level_; }
    void setButtonSelect(bool selected);

protected:
    void bind() override;

private:
    int level_ = 0;
    engine::Button* button_ = nullptr;
};

/// Looks for the nearest monster of a level, starting with the next level the player may attack, and moves the map
/// to it.
class FindMonsterDialog : public BaseDialog {
public:
    static constexpr int kLevels = 20;

    FindMonsterDialog();

    void prepareShow();
    void setMonsterLevel(int level);
    int monsterLevel() const { return level_; }

protected:
    void bind() override;

private:
    void search();

    int level_ = 0;
    std::vector<FindMonsterLevelItem*> items_;
};
