#pragma once

#include "data/records/Hero.h"
#include "engine/widgets/Widget.h"
#include "ui/ViewController.h"
#include "ui/dialog/BaseDialog.h"

/// A pop-up of fixed text that explains a rule of the heroes, and closes with its button.
class HeroHelpDialog : public BaseDialog {
protected:
    HeroHelpDialog(DialogKind kind, std::string layout) : BaseDialog(kind, std::move(layout), DialogMotion::popUp()) {}

    void bind() override { closeOn("img_back/btn_close"); }
};

/// What command is, and what this hero's is made of: its sum and the percents that skills and goods add.
class CommandIntroductionDialog : public HeroHelpDialog {
public:
    CommandIntroductionDialog();

    void prepareShow(const MemHero& hero);
};

/// Why one hero alone can never be taken captive.
class NotCapturedHeroIntroductionDialog : public HeroHelpDialog {
public:
    NotCapturedHeroIntroductionDialog();
};

/// Why exiles and captives are listed, and how they come back.
class RecallHeroIntroductionDialog : public HeroHelpDialog {
public:
    RecallHeroIntroductionDialog();
};

/// What each of a hero's attributes does.
class HeroAttrHelpDialog : public HeroHelpDialog {
public:
    HeroAttrHelpDialog();

protected:
    void bind() override;
};

/// Makes, fills and shows a pop-up that grows from the middle of the widget that was touched.
template <class Dialog, class... Args>
void popUpFrom(const engine::Widget& touched, Args&&... args) {
    auto* dialog = engine::create<Dialog>();
    if (!dialog) return;
    dialog->setEnterAnimateOriginPosition(touched.convertToWorldSpace(touched.localBounds().center()));
    if constexpr (sizeof...(Args) > 0) dialog->prepareShow(std::forward<Args>(args)...);
    ViewController::getInstance().showDialog(dialog);
}
