#pragma once

#include <map>
#include <vector>

#include "data/records/Troop.h"
#include "data/records/Union.h"
#include "ui/GameWidget.h"
#include "ui/dialog/PopupDialog.h"
#include "ui/dialog/SlideDialog.h"

class DynamicAnimateVListView;
class EditText;
class TabGroup;
class TabbedPages;

enum class EnemyInfoTabIndex { Wars = 0, Troops = 1 };

/// One hostile march: when it set out, and a sentence of who comes from where to what and when, as much of it as the
/// watch level tells. It counts down once a second.
class EnemyInfoTroopItem : public GameWidget {
public:
    EnemyInfoTroopItem();

    void prepareShow(const MemEnemyReportTroop& march);
    void refreshMessage();
    const MemEnemyReportTroop& getData() const { return march_; }

protected:
    void bind() override;

private:
    MemEnemyReportTroop march_;
    /// The arrival is announced once, at the first count that reaches it.
    bool arrived_ = false;
};

/// The list of hostile marches, in the order the server gives them.
class EnemyInfoTroopsPanelListPage : public GameWidget {
public:
    EnemyInfoTroopsPanelListPage();

    void prepareShow(const std::vector<MemEnemyReportTroop>& marches);
    const std::vector<MemEnemyReportTroop>& marches() const { return marches_; }
    DynamicAnimateVListView& list() { return *list_; }

protected:
    void bind() override;

private:
    std::vector<MemEnemyReportTroop> marches_;
    DynamicAnimateVListView* list_ = nullptr;
};

/// The hostile-march tab: the list, reloaded whenever the marches change, the tower's levels and the beacon.
class EnemyInfoTroopsPanel : public GameWidget {
public:
    EnemyInfoTroopsPanel();

    void prepareShow();
    EnemyInfoTroopsPanelListPage& page() { return *page_; }

protected:
    void bind() override;

private:
    EnemyInfoTroopsPanelListPage* page_ = nullptr;
};

/// A technology of the attacker with its level.
class EnemyInfoTroopsPanelDetailPageInfoItem : public GameWidget {
public:
    EnemyInfoTroopsPanelDetailPageInfoItem();
    void prepareShowTech(int index, int techId, int level);
};

/// All that is known of one hostile march, with "????" for what is withheld, and the counter stratagem.
class EnemyInfoTroopsPanelDetailPage : public SlideDialog {
public:
    EnemyInfoTroopsPanelDetailPage();

    void prepareShow(const MemEnemyReportTroop& march);
    int getEnemyTroopId() const { return march_.enemyTroop.id; }

protected:
    void bind() override;

private:
    void showPlace(const char* name, const char* point, int tileId, const std::string& cityName);
    void showSoldiers();
    void useStratagem();
    void jumpTo(int tileId);

    MemEnemyReportTroop march_;
    std::vector<int> techIds_;
    DynamicAnimateVListView* techs_ = nullptr;
};

/// One war: the other side, its alliance, its state and its countdown, which ends in a reload of the tab.
class EnemyInfoWarItem : public GameWidget {
public:
    EnemyInfoWarItem();
    void prepareShow(const MemDeclareWar& war);

protected:
    void bind() override;

private:
    void updatePerSecond();

    MemDeclareWar war_;
};

/// The wars tab: those under way, then those declared.
class EnemyInfoWarsPanel : public GameWidget {
public:
    EnemyInfoWarsPanel();

    void prepareShow();
    const std::vector<MemDeclareWar>& wars() const { return wars_; }

protected:
    void bind() override;

private:
    std::vector<MemDeclareWar> wars_;
    DynamicAnimateVListView* list_ = nullptr;
};

/// What the wars tab shows.
class EnemyInfoWarsIntroductionDialog : public PopupDialog {
public:
    EnemyInfoWarsIntroductionDialog();
    void prepareShow() {}

protected:
    void bind() override;
};

/// The beacon's thresholds: from how many soldiers an occupying, a plundering and a scouting march raise it.
class EnemyInfoWarsPassInfoDialog : public SlideDialog {
public:
    EnemyInfoWarsPassInfoDialog();
    void prepareShow() {}

protected:
    void bind() override;

private:
    struct Threshold {
        EditText* input = nullptr;
        int value = 0;
    };
    void confirm();

    Threshold invade_;
    Threshold plunder_;
    Threshold patrol_;
};

/// The intelligence on the enemy: the hostile marches and the wars, in two tabs.
class MainEnemyInfoDialog : public SlideDialog {
public:
    MainEnemyInfoDialog();

    void prepareShow(EnemyInfoTabIndex tab) { switchTo(tab); }
    void switchTo(EnemyInfoTabIndex tab);
    EnemyInfoTroopsPanel* troopsPanel() const;
    EnemyInfoWarsPanel* warsPanel() const;

    void onEnter() override;

protected:
    void bind() override;

private:
    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
};
