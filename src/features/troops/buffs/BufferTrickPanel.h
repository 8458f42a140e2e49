#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "data/records/City.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

class BufferDialog;

class TrickFace;
namespace engine {
class ScrollView;
}

/// A stratagem acting on the city, with its time left.
class BufferTrickItem : public GameWidget {
public:
    BufferTrickItem() : GameWidget("KarthaneUI/game_main_ui_buffer_dialog_trick_panel_item.json") {}

    void prepareShow(const MemBuffer& buff, bool other);
    /// What a tap on the row does with its stratagem.
    void setOnOpen(std::function<void(const MemBuffer&)> onOpen) { onOpen_ = std::move(onOpen); }
    const MemBuffer& buff() const { return buff_; }

protected:
    void bind() override;
    void update(float dt) override;

private:
    MemBuffer buff_;
    std::function<void(const MemBuffer&)> onOpen_;
    TrickFace* face_ = nullptr;
};

/// The title over the player's own stratagems, with the way to give another.
class BufferTrickTitleMy : public GameWidget {
public:
    BufferTrickTitleMy() : GameWidget("KarthaneUI/game_main_ui_buffer_dialog_trick_panel_title_my.json") {}

protected:
    void bind() override;
};

/// The title over the stratagems that others used on the city.
class BufferTrickTitleOther : public GameWidget {
public:
    BufferTrickTitleOther() : GameWidget("KarthaneUI/game_main_ui_buffer_dialog_trick_panel_title_other.json") {}
};

/// The stratagems acting on the current city: the player's own, then those of others.
class BufferTrickPanel : public GameWidget {
public:
    BufferTrickPanel() : GameWidget("KarthaneUI/game_main_ui_buffer_dialog_trick_panel.json") {}

    void prepareShow();
    /// The buff window whose tab this is; its rows open a stratagem's detail only while the tab is shown there.
    void setWindow(BufferDialog* window);
    const std::vector<GameWidget*>& rows() const { return rows_; }

protected:
    void bind() override;

private:
    void clear();
    void refresh();
    void refreshList();
    bool shown() const;

    Owner<BufferDialog> window_;
    std::vector<MemBuffer> buffs_;
    engine::ScrollView* scroll_ = nullptr;
    engine::Widget* container_ = nullptr;
    std::vector<GameWidget*> rows_;
};
