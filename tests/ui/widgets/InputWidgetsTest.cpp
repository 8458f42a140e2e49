/*
 * Drives the text fields, seek bars, input panel, combo box and setting bar through taps, drags
 * and typed text, and checks the values and events that come out. Two ways of typing are used: the
 * edit fields get whole strings through EditTextManager, while the input panel takes insertions
 * and deletions from the director's text input. In both, a tap has to come first to open the
 * field. Listeners collect events into vectors, so the checks cover their order and number as well
 * as their values.
 */
#include "app/events/App.h"
#include "app/events/LogicMessageController.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "platform/EditTextManager.h"
#include "support/game/UiTest.h"
#include "ui/widgets/input/ChatEditText.h"
#include "ui/widgets/input/ComboBoxView.h"
#include "ui/widgets/input/KTInputPanel.h"
#include "ui/widgets/input/KTSeekBar.h"
#include "ui/widgets/input/KTSeekBar2.h"
#include "ui/widgets/input/PasswordEditText.h"
#include "ui/widgets/input/SettingBar.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class InputWidgetsTest : public UiTest {
protected:
    // The field is tied to a place on the screen by setParentRect. The place's height of 60 is
    // also the height to which an emptied chat field returns.
    template <class Field = EditText>
    Field* addField() {
        auto* place = addWidget<Widget>();
        place->setSize({300, 60});
        place->setPosition({360, 600});
        auto* field = create<Field>();
        field->setParentRect(place);
        return field;
    }

    // Replaces the whole text, as the platform's edit box does, and names no field: the text goes
    // to whichever one is being typed into.
    static void type(const std::string& text) { EditTextManager::getInstance().setNativeString(text, 0); }
};

TEST_F(InputWidgetsTest, AFieldIsTypedIntoAfterATapAndUntilItLeaves) {
    EditText* field = addField();
    std::vector<EditTextEventType> events;
    field->addTextChangedEvent([&](EditTextEventType event) { events.push_back(event); });
    field->setDefaultText("Name");
    EXPECT_EQ(field->label().text(), "Name");
    EXPECT_EQ(field->label().color(), Color3(100, 100, 100));

    tapOn(field);
    type("Aldric");
    EXPECT_EQ(field->label().color(), kBlack);
    // Leaving the screen ends the typing, which is where the Ended event comes from. The text sent
    // afterwards must neither change the value nor add a second Changed event.
    field->removeFromParent();
    type("too late");
    EXPECT_EQ(field->getStringValue(), "Aldric");
    EXPECT_THAT(events, ElementsAre(EditTextEventType::Began, EditTextEventType::Changed, EditTextEventType::Ended));
}

TEST_F(InputWidgetsTest, NeitherADragNorALockedFieldOpensTheBox) {
    EditText* field = addField();
    // Eighty letters are wider than the field's 300, so there is something for the drag to scroll.
    field->setText(std::string(80, 'w'));
    const Vec2 offset = field->innerOffset();
    drag({400, 600}, {300, 600});
    EXPECT_LT(field->innerOffset().x, offset.x);
    field->setEditEnable(false);
    tapOn(field);
    EXPECT_FALSE(field->isTyping());
}

TEST_F(InputWidgetsTest, AValueIsNeverReadAsMarkup) {
    EditText* field = addField();
    field->setText("<font color='#ff0000'>a</font>]]>");
    // Compared with a plain label of the same text: had the tags been read as markup, they would
    // take no room and the sizes would differ.
    EXPECT_EQ(field->label().textSize(), create<Label>(field->getStringValue())->textSize());
    tapOn(field);
    type("a]]></b></font>");
    EXPECT_TRUE(EditTextManager::checkValidString(field->getStringValue()));
}

TEST_F(InputWidgetsTest, APasswordShowsAsDots) {
    auto* field = addField<PasswordEditText>();
    field->setText("abc");
    // Each character is drawn as a dot and a space, so three letters give six characters, while
    // the value keeps the real text.
    EXPECT_EQ(field->label().text(), ". . . ");
    EXPECT_EQ(field->getStringValue(), "abc");
    EXPECT_EQ(field->editStyle().filter, 4);
    EXPECT_EQ(field->editStyle().alignment, 17);
}

TEST_F(InputWidgetsTest, TheChatFieldGrowsToALimitAndShrinksBack) {
    auto* field = addField<ChatEditText>();
    field->setAttr(HorizontalAlignment::Left, VerticalAlignment::Top, true, 0);
    field->setText("1\n2\n3\n4");
    EXPECT_EQ(field->size().height, field->label().textSize().height);
    // Twenty line breaks and the last text make 21 lines. The field stops growing at 300, and the
    // rest is reached by scrolling the taller inner area.
    field->setText(std::string(20, '\n') + "21");
    EXPECT_EQ(field->size().height, 300);
    EXPECT_GT(field->innerSize().height, 600);
    field->setText("");
    EXPECT_EQ(field->size().height, 60);
}

TEST_F(InputWidgetsTest, TheSeekBarKeepsEveryInputInRangeAndSaysWhatMovedIt) {
    auto* bar = addWidget<KTSeekBar2>();
    bar->setWidth(680);
    bar->setPosition({360, 600});
    EXPECT_EQ(bar->getCurrentValue(), 50);
    const auto* field = bar->find<EditText>("img_seek_bar_back/tfd_current_value");
    // A bar 680 wide around x 360 runs from 20 to 700. The value field ends at its right edge, and
    // the reduce button starts half its own width in from the left.
    EXPECT_EQ(field->convertToWorldSpace({field->size().width, 0}).x, 700);
    const auto* reduce = bar->find<Button>("img_seek_bar_back/btn_reduce");
    EXPECT_EQ(reduce->convertToWorldSpace({}).x, 20 + reduce->size().width / 2);
    std::vector<std::pair<SeekBarEvent, int>> changes;
    bar->setEventListener([&](KTSeekBar2&, SeekBarEvent event, int value) { changes.emplace_back(event, value); });
    // Brings no event, as the current value of 50 still fits. The odd maximum, close to the top of
    // a 32-bit int, makes a middle tap on the slider round down to 1,000,000,000 and would show up
    // an overflow in the sums.
    bar->setMaxValue(2'000'000'001);
    tapOn(bar, "img_seek_bar_back/btn_add");
    tapOn(bar, "img_seek_bar_back/btn_reduce");
    tapOn(bar, "img_seek_bar_back/sld_bar");
    tapOn(bar, "img_seek_bar_back/tfd_current_value");
    // Too large for an int, so it has to be held at the maximum and not wrap round. The next text
    // loses its letter and gives 42, and an empty one counts as 0. Typed values are reported as
    // Moved, just like the slider's.
    type("99999999999");
    type("4x2");
    type("");
    // Values set by code are held in range too and are reported as Set with the corrected number:
    // -3 becomes 0, and 31 becomes 30. The new maximum of 30 between them is silent, because 0
    // already fits.
    bar->setCurrentValue(-3);
    bar->setMaxValue(30);
    bar->setCurrentValue(31);
    using enum SeekBarEvent;
    EXPECT_THAT(changes, ElementsAre(std::pair(Maximum, 2'000'000'001), std::pair(Minimum, 0),
                                     std::pair(Moved, 1'000'000'000), std::pair(Moved, 2'000'000'001),
                                     std::pair(Moved, 42), std::pair(Moved, 0), std::pair(Set, 0), std::pair(Set, 30)));
    EXPECT_EQ(field->getStringValue(), "30");
    EXPECT_EQ(bar->find<Label>("img_seek_bar_back/lbl_max_value")->text(), "30");
    EXPECT_EQ(bar->find<Slider>("img_seek_bar_back/sld_bar")->percent(), 100);
    bar->setMaxValue(24'000);
    EXPECT_EQ(bar->find<Label>("img_seek_bar_back/lbl_max_value")->text(), "24,000");
}

TEST_F(InputWidgetsTest, TheSideButtonsMoveTheSeekBarByATenthOfItsTotal) {
    auto* bar = addWidget<KTSeekBar>();
    std::vector<int> percents;
    bar->setPercentChangeListener([&](KTSeekBar&, int percent) { percents.push_back(percent); });
    bar->setTotalAmount(250);
    // Beyond the total of 250, so it is cut to 250, or 100 percent. A tap moves by 25: add has no
    // room left, and two reductions give 225 and then 200.
    bar->setCurrentAmount(400);
    EXPECT_EQ(bar->getCurrentAmount(), 250);
    tapOn(bar->getAddButton());
    tapOn(bar->getReduceButton());
    tapOn(bar->getReduceButton());
    EXPECT_EQ(bar->getCurrentAmount(), 200);

    auto* button = create<Button>("theme/plus.png");
    // The new button takes over the name and the tap handling of the old one, which has to leave:
    // the bar still has three children. Its tap brings 200 back to 225, the final 90 percent.
    bar->setAddButton(button);
    EXPECT_EQ(bar->find<Button>("btn_add"), button);
    EXPECT_EQ(bar->widgetChildren().size(), 3u);
    tapOn(button);
    EXPECT_THAT(percents, ElementsAre(100, 90, 80, 90));
    bar->setTotalAmount(0);
    EXPECT_EQ(bar->getCurrentAmount(), 0);
}

TEST_F(InputWidgetsTest, TheInputPanelFiltersAndCutsWhatIsTyped) {
    // Text is cut at the first character that does not fit, not cleaned of it: 3a.4 keeps 3, and
    // 12.5.3 stops before its second point. For integers the value counts and not the length:
    // 2147483648 is one past the largest int and loses its last digit, yet twenty characters with
    // leading zeros pass because they are worth 12. A minus sign does not fit either, so -5 leaves
    // nothing.
    const struct {
        KTInputFilter filter;
        std::string_view typed;
        std::string_view kept;
    } cases[] = {
        {KTInputFilter::None, "a1.b", "a1.b"},
        {KTInputFilter::Decimal, "12.5.3", "12.5"},
        {KTInputFilter::Decimal, "3a.4", "3"},
        {KTInputFilter::Decimal, ".5", ".5"},
        {KTInputFilter::Integer, "2147483647", "2147483647"},
        {KTInputFilter::Integer, "2147483648", "214748364"},
        {KTInputFilter::Integer, "00000000000000000012", "00000000000000000012"},
        {KTInputFilter::Integer, "99999999999x", "999999999"},
        {KTInputFilter::Integer, "-5", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(applyInputFilter(c.filter, c.typed), c.kept) << c.typed;
}

TEST_F(InputWidgetsTest, TheInputPanelTakesTheKeyboardUntilItCloses) {
    auto* panel = addWidget<KTInputPanel>();
    panel->setSize({300, 60});
    panel->setPosition({200, 600});
    std::vector<KTInputPanel::Event> events;
    panel->setInputListener([&](KTInputPanel&, KTInputPanel::Event event) { events.push_back(event); });
    panel->setFilter(KTInputFilter::Integer);
    panel->setMaxLength(3);
    const auto* cursor = panel->find<Label>("lbl_cursor");
    EXPECT_EQ(panel->find<Label>("lbl_text")->text(), KTInputPanel::kDefaultText);

    tapOn(panel);
    EXPECT_TRUE(cursor->isVisible());
    // Long enough for the blinking cursor to have gone dark once.
    advance(0.6f);
    EXPECT_FALSE(cursor->isVisible());
    auto& keyboard = Director::get().textInput();
    keyboard.insertText("12");
    // With 12 in place and a limit of 3, just the 3 gets in. The x that follows is refused by the
    // filter and brings no Inserted event, and the deletion takes the 3 away again.
    keyboard.insertText("345");
    keyboard.insertText("x");
    keyboard.deleteBackward();
    EXPECT_EQ(panel->getText(), "12");
    trigger<LogicTriggerEvent::TextInputClosed>();
    EXPECT_FALSE(panel->isTyping());
    // Sent after the panel has let go of the keyboard, so it must leave the text alone.
    keyboard.insertText("9");
    EXPECT_EQ(panel->getText(), "12");
    using enum KTInputPanel::Event;
    EXPECT_THAT(events, ElementsAre(Attached, Inserted, Inserted, Deleted, Detached));

    panel->setFilter(KTInputFilter::None);
    // Four characters of two bytes each in UTF-8. Keeping three of them shows that the limit
    // counts characters; counted in bytes, it would cut through the second one.
    panel->setText("äöüß");
    EXPECT_EQ(panel->getText(), "äöü");
}

TEST_F(InputWidgetsTest, TheComboBoxDropsToItsEntriesOrItsLimit) {
    auto* combo = addWidget<ComboBoxView>();
    combo->setPosition({100, 600});
    const auto addEntries = [combo](int count) {
        for (int i = 0; i < count; ++i) {
            auto* entry = create<Layout>();
            entry->setSize({400, 50});
            combo->pushBackItem(entry);
        }
    };
    const auto dropAfterTap = [&](Vec2 point) {
        tap(point);
        // Gives the panel time to finish opening or closing before its height is read.
        advance(0.3f);
        return combo->childByName("pnl_combo")->size().height;
    };
    std::vector<int> chosen;
    combo->addComboItemSelectEvebtListener([&](int index) { chosen.push_back(index); });

    addEntries(3);
    EXPECT_EQ(dropAfterTap({200, 630}), 150);
    // The list hangs down from y 600 in entries of 50, so 520 falls in the second one, from 550 to
    // 500, which is index 1. Choosing it also closes the list.
    EXPECT_EQ(dropAfterTap({200, 520}), 0);
    EXPECT_THAT(chosen, ElementsAre(1));
    // Ten entries would need 500, so the panel stops at its limit of 200.
    addEntries(7);
    EXPECT_EQ(dropAfterTap({470, 630}), 200);
}

TEST_F(InputWidgetsTest, TheSettingBarKeepsOneBoxChosen) {
    auto* bar = addWidget<SettingBar>();
    tapOn(bar, "setbar_bg/setbar_checkbox_right");
    // A second tap on the chosen box must not clear it, as a plain check box would, or neither
    // side would be chosen.
    tapOn(bar, "setbar_bg/setbar_checkbox_right");
    EXPECT_EQ(bar->getSettingBarState(), SettingBarState::Right);
    EXPECT_TRUE(bar->find<CheckBox>("setbar_bg/setbar_checkbox_right")->isSelected());
    EXPECT_FALSE(bar->find<CheckBox>("setbar_bg/setbar_checkbox_left")->isSelected());
}

}  // namespace
