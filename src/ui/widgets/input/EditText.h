#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/layout/OptionsReader.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "platform/EditTarget.h"
#include "platform/shell/EditBoxShell.h"

enum class EditTextFilterType {
    None = 0,
    Digits = EditStyle::kDigitsFilter,
    Decimal = EditStyle::kDecimalFilter,
    Password = EditStyle::kPasswordFilter
};
/// The keyboard's action key.
enum class EditTextIMEOption { Plain = 1, Done = 6 };
enum class EditTextEventType { Began = 0, Changed = 1, Ended = 2 };

/// A field that shows a text, or a grey hint, and opens the shell's edit box over itself when it is tapped. A long text
/// scrolls. The value is shown as it stands; escape it wherever it goes into markup.
class EditText : public engine::ScrollView, public EditTarget, public engine::OptionsReader {
public:
    EditText();

    /// Goes into a widget that a layout has reserved, and fills it.
    void setParentRect(engine::Widget* place);

    const std::string& getStringValue() const { return field_.value; }
    /// Calls the listener only when asked to.
    virtual void setText(std::string_view text, bool notify = false);
    /// Shown while there is no text.
    void setDefaultText(std::string_view hint);
    /// Hears when typing begins and ends, and of each change in between.
    void addTextChangedEvent(std::function<void(EditTextEventType)> listener) { listener_ = std::move(listener); }

    void setAttr(engine::HorizontalAlignment horizontal, engine::VerticalAlignment vertical, bool multiLine,
                 int maxLength, EditTextFilterType filter = EditTextFilterType::None,
                 EditTextIMEOption option = EditTextIMEOption::Plain);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { field_.maxLength = characters; }
    void setFontSize(float points);
    void setFontColor(engine::Color3 color);
    void setColor(engine::Color3 color) override { setFontColor(color); }
    void setEditEnable(bool editable) { field_.editable = editable; }
    /// What the shell is told of the field.
    EditStyle editStyle() const;
    /// What the player sees.
    const engine::Label& label() const { return *label_; }

    void showEdit();
    bool isTyping() const { return typing_; }

    void setShownWhileTyping(bool shown) override { label_->setVisible(shown); }
    void onTyped(const std::string& text) override { setText(text, true); }
    void setTypeEnd() override;

    void readOptions(engine::LayoutOptions& options) override;
    void fireTouchEvent(engine::TouchEvent event) override;
    void onExit() override;

protected:
    virtual std::string shownValue() const { return field_.value; }
    /// Where the shell's box goes, in world points.
    virtual engine::Rect editArea() const { return toWorld().bounds(localBounds()); }
    void report(EditTextEventType event);

    void onSizeChanged() override { refresh(); }
    void copyFrom(const Node& source) override;

private:
    struct Field {
        std::string value;
        std::string hint;
        engine::Color3 color = engine::kBlack;
        engine::Color3 hintColor{100, 100, 100};
        bool multiLine = false;
        bool editable = true;
        int maxLength = 0;
        EditTextFilterType filter = EditTextFilterType::None;
        EditTextIMEOption option = EditTextIMEOption::Plain;
    };

    void refresh();

    engine::Label* const label_ = engine::create<engine::Label>();
    Field field_;
    std::function<void(EditTextEventType)> listener_;
    bool typing_ = false;
};
