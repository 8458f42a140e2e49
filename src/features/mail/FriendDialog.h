#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records/Chat.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"

class EditText;
class FriendDialog;
class RecyclingListView;

/// What the friends and the black list show of a relation.
namespace friends {

/// "[TAG] Name", or "--" for one without an alliance.
std::string allianceText(const MemFriendInfo& relation);
std::string nobilityText(const MemFriendInfo& relation);
/// The players a search found whom the player may still befriend.
std::vector<MemFriendInfo> strangers(const std::vector<MemFriendInfo>& candidates);
/// A search takes more than two characters.
bool isLongEnough(const std::string& word);

}  // namespace friends

/// A friend, or a player found by name. A touch on the row opens the player's card.
class FriendRow : public GameWidget {
public:
    /// Each value stands `gap` to the right of its title.
    FriendRow(std::string layout, float gap) : GameWidget(std::move(layout)), gap_(gap) {}

    void show(const MemFriendInfo& relation, FriendDialog& owner);
    const MemFriendInfo& relation() const { return relation_; }

protected:
    void bind() override;
    Owner<FriendDialog> owner_;

private:
    MemFriendInfo relation_;
    float gap_ = 0;
};

class FriendItem : public FriendRow {
public:
    FriendItem() : FriendRow("KarthaneUI/game_main_ui_friend_dlg_info_item.json", 5) {}

protected:
    void bind() override;
};

class SearchItem : public FriendRow {
public:
    SearchItem() : FriendRow("KarthaneUI/game_main_ui_friend_dlg_search_item.json", 0) {}

protected:
    void bind() override;
};

/// The player's friends, and a search by name for players to befriend. The friends are asked once; adding and
/// removing keep the list in step from their replies.
class FriendDialog : public SlideDialog {
public:
    FriendDialog();

    void prepareShow();
    void addFriend(const std::string& name);
    void removeFriend(int relationId);

    const std::vector<MemFriendInfo>& friendsShown() const { return friends_; }
    const std::vector<MemFriendInfo>& searchResults() const { return results_; }
    bool isSearching() const { return searchMode_; }

protected:
    void bind() override;

private:
    void getList();
    void search();
    void searchName(const std::string& text);
    void backToFriends();
    void showFriends();
    void showResults();
    /// Refuses a word too short for a search, emptying the field.
    bool refuseShortWord(const std::string& word);

    RecyclingListView* list_ = nullptr;
    EditText* input_ = nullptr;
    std::vector<MemFriendInfo> friends_;
    std::vector<MemFriendInfo> results_;
    bool searchMode_ = false;
    std::string lastSearch_;
};

/// A black-listed player, with the button that lets him back.
class BlackListItem : public GameWidget {
public:
    BlackListItem() : GameWidget("KarthaneUI/game_main_ui_chat_dlg_blacklist_item.json") {}

    void prepareShow(const MemFriendInfo& relation, std::function<void(int relationId)> release);
    MemFriendInfo getMemInfo() const { return relation_; }

protected:
    void bind() override;

private:
    MemFriendInfo relation_;
    std::function<void(int)> release_;
};

/// The players on the black list.
class BlackListDialog : public SlideDialog {
public:
    BlackListDialog();

    void prepareShow();
    void deleteItem(int relationId);

    const std::vector<MemFriendInfo>& blackListed() const { return blackListed_; }
    RecyclingListView& list() const { return *list_; }

protected:
    void bind() override;

private:
    void showRows();

    RecyclingListView* list_ = nullptr;
    std::vector<MemFriendInfo> blackListed_;
};
