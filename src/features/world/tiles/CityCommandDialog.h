#pragma once

#include <functional>
#include <vector>

#include "data/TilePosition.h"
#include "data/records/City.h"
#include "data/records/Nobility.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"

class DynamicAnimateVListView;
class EditText;

/// The five ways in which a governing city commands another.
enum class GovernCityType { Tax = 0, Conscription = 1, Grain = 2, BorderGuard = 3, Disbandment = 4 };
inline constexpr int kGovernMethods = 5;

/// One line of today's commands and what each achieved.
class GovernLogItem : public GameWidget {
public:
    GovernLogItem();
    /// The line's text, as `prepareShow` writes it; empty for a method that has none.
    static std::string textOf(const MemGovernLog& log);
    void prepareShow(const MemGovernLog& log);
};

/// The commands of a city that governs others: how many remain today, today's log, a target and a method.
class CityCommandDialog : public BaseDialog {
public:
    CityCommandDialog();

    void prepareShow();
    void setEditBoxContent(int x, int y);
    void refreshRemainTime();
    TilePosition target() const { return {x_, y_}; }

protected:
    void bind() override;

private:
    void choose(GovernCityType method);
    void command(GovernCityType method);
    void showLogs(std::vector<MemGovernLog> logs);
    void readInput(EditText& input, int& into);

    int x_ = 0;
    int y_ = 0;
    int remaining_ = 0;
    int nextNumber_ = 1;
    int dailyMaximum_ = 0;
    std::vector<MemGovernLog> logs_;
    DynamicAnimateVListView* list_ = nullptr;
    EditText* inputX_ = nullptr;
    EditText* inputY_ = nullptr;

    friend class MakeCommandSureDialog;
};

/// Explains a command before it goes.
class MakeCommandSureDialog : public BaseDialog {
public:
    MakeCommandSureDialog();

    void prepareShow(int commandNumber, int cityType, int nobility, int dailyMaximum, GovernCityType method,
                     TilePosition target);
    /// The commands that asked, which send the command and hear its answer.
    void setCommands(const Owner<CityCommandDialog>& commands) { commands_ = commands; }

protected:
    void bind() override;

private:
    GovernCityType method_ = GovernCityType::Tax;
    TilePosition target_;
    Owner<CityCommandDialog> commands_;
};

/// One nobility rank's commands a day, by the type of the governing city.
struct MemCommandCount {
    int nobility = 0;
    int county = 0;
    int shire = 0;
    int province = 0;
    int capital = 0;
};

class CommandCountInfoItem : public GameWidget {
public:
    CommandCountInfoItem();
    void prepareShow(const MemCommandCount& counts, int row);
};

/// The commands a day of every rank and city type, the player's rank marked.
class CommandCountInfoDialog : public BaseDialog {
public:
    static constexpr int kRanks = 12;

    CommandCountInfoDialog();
    void prepareShow();
    /// The twelve rows that a reply fills; entries of unknown ranks or city types are left out.
    static std::vector<MemCommandCount> countsOf(const std::vector<MemCountInfo>& entries);

protected:
    void bind() override;

private:
    std::vector<MemCommandCount> counts_;
};

class CommandCityItem : public GameWidget {
public:
    CommandCityItem();
    void prepareShow(const MemControlCity& city, int row);
    /// Hears the city's place when the player selects it.
    void setOnSelect(std::function<void(TilePosition)> onSelect) { onSelect_ = std::move(onSelect); }

protected:
    void bind() override;

private:
    MemControlCity city_;
    std::function<void(TilePosition)> onSelect_;
};

/// The cities in the current city's reach, ten at a time; one chosen becomes the command's target.
class CommandCityListDialog : public BaseDialog {
public:
    static constexpr int kPage = 10;

    CommandCityListDialog();
    void prepareShow();
    /// Hears the place of the city chosen, which then closes the list.
    void setOnChosen(std::function<void(TilePosition)> onChosen) { onChosen_ = std::move(onChosen); }

protected:
    void bind() override;

private:
    void requestPage();

    std::function<void(TilePosition)> onChosen_;

    std::vector<MemControlCity> cities_;
    int nextStart_ = 0;
    DynamicAnimateVListView* list_ = nullptr;
};
