#pragma once

#include <array>
#include <optional>
#include <string>

#include "features/player/settings/SettingRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/SettingPage.h"

class SettingBar;

namespace engine {
class CheckBox;
class ListView;
}  // namespace engine

/// The name of the server being played, as the server list last told it.
std::string& currentServerName();

/// The player's page of options: the account, the language, the server, the sound, and the ways to the other pages of
/// the settings.
class MainSettingDialog : public SettingPage {
public:
    MainSettingDialog();

    void prepareShow();
    /// The account line and the binding button's caption.
    void refreshBoundView();
    void onExit() override;

protected:
    void bind() override;

private:
    void askServerName();
};

/// The display tags, by the numbers that other screens hear them by.
enum class SetTagZoneType { BuildingName, TaskTag, BuildingState, Flag, LowFrameRate, TroopPath };

/// One display tag and its switch; a change is kept at once and told to the screens that show what it hides.
class SetTagListItem : public GameWidget {
public:
    SetTagListItem() : GameWidget("KarthaneUI/game_main_ui_setting_dialog_tag_set_dialog_item_pnl.json") {}

    void prepareShow(SetTagZoneType tag);
    SetTagZoneType getSetTagZoneType() const { return tag_; }
    bool isSelected() const;
    /// From the kept value, telling no one.
    void setFromSetting();

protected:
    void bind() override;

private:
    void onToggled(bool selected);

    SetTagZoneType tag_ = SetTagZoneType::BuildingName;
    engine::CheckBox* box_ = nullptr;
};

/// The six display tags.
class SetTagDialog : public SettingPage {
public:
    SetTagDialog();

    void prepareShow();
    const std::vector<SetTagListItem*>& items() const { return items_; }

protected:
    void bind() override;

private:
    engine::ListView* list_ = nullptr;
    std::vector<SetTagListItem*> items_;
};

/// The groups of push messages, in the order in which they are listed, kept and sent.
enum class PersonalizeListItemType { Troop, Command, Queue, EnemyInfo, Union, System };

/// One group of push messages and its three-way switch.
class PersonalizeListItem : public GameWidget {
public:
    PersonalizeListItem() : GameWidget("KarthaneUI/game_main_ui_setting_dialog_personalize_dialog_item_pnl.json") {}

    void prepareShow(PersonalizeListItemType group);
    int getSettingState() const;
    /// 0 to 2; any other value changes nothing.
    void setSettingState(int state);

protected:
    void bind() override;

private:
    SettingBar* bar_ = nullptr;
};

/// The groups of push messages, as the server keeps them; leaving the page saves them, once they have been read.
class PersonalizeDialog : public SettingPage {
public:
    PersonalizeDialog();

    void prepareShow();
    settings::NotificationStates states() const;
    const std::vector<PersonalizeListItem*>& items() const { return items_; }
    void onExit() override;

protected:
    void bind() override;

private:
    void apply(const std::string& setting);

    engine::ListView* list_ = nullptr;
    std::vector<PersonalizeListItem*> items_;
    bool loaded_ = false;
};
