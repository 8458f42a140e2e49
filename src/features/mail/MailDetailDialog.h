#pragma once

#include <optional>
#include <string>

#include "data/records/Mail.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"

namespace engine {
class Button;
class Label;
class ListView;
class ScrollView;
}  // namespace engine

class MainMailDialog;
class Translator;

/// One attachment of a mail: goods with their amount, a piece of armour, armour stuff or a hero.
class MailAttachGoodsItem : public GameWidget {
public:
    MailAttachGoodsItem() : GameWidget("KarthaneUI/game_main_ui_mail_dlg_mail_content_dlg_attach_good_item.json") {}

    void prepareShow(const MemGood& good);
    void prepareShow(const MemUserArmorInfo& armor);
    void prepareShow(const MemStuff& stuff);
    void prepareShow(const MemOneYearHero& hero);

protected:
    void bind() override;

private:
    void show(const std::string& picture, const std::string& amount, std::optional<int> colour);
};

/// One mail of the mail window's list: its text and attachments, paging through the list, and what may be done with
/// it (delete, reply or collect, forward, look at the sender, translate). Deleting and collecting go through the mail
/// window when it is open, which keeps its list and this dialog in step.
class MailDetailDialog : public SlideDialog {
public:
    MailDetailDialog();

    /// A mail of the mail window's list, which the dialog pages through, deletes from and collects through.
    void prepareShow(MainMailDialog& window, int row, int rowCount, const MemMail& mail, bool inCollection);
    void prepareShow(int row, int rowCount, const MemMail& mail, bool inCollection);

    const MemMail& mail() const { return mail_; }
    bool showsTranslation() const { return showingTranslation_; }

protected:
    void bind() override;

private:
    void bindButtons();
    void showAttachments();
    void refreshContentSize();
    void layoutButtons();
    void setContent(const std::string& text);

    void page(bool forward);
    void remove();
    void replyOrCollect();
    void forward();

    void translate();
    void showTranslation(const std::string& text);
    void showOriginal();
    /// The translate button as it is when no translation is on its way.
    void stopWaiting();

    Owner<MainMailDialog> window_;
    MemMail mail_;
    int row_ = 0;
    int rowCount_ = 0;
    bool inCollection_ = false;
    bool showingTranslation_ = false;

    engine::Label* content_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
    engine::ListView* goods_ = nullptr;
    engine::Widget* spinner_ = nullptr;
    engine::Button* translateButton_ = nullptr;
    Translator* translator_ = nullptr;
};
