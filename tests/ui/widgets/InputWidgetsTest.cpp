#include "engine/text/TextNode.h"
#include "platform/EditTextManager.h"
#include "support/game/UiTest.h"
#include "ui/widgets/input/ChatEditText.h"
#include "ui/widgets/input/ComboBoxView.h"
#include "ui/widgets/input/CountSlider.h"
#include "ui/widgets/input/PasswordEditText.h"
#include "ui/widgets/input/SettingBar.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class InputWidgetsTest : public UiTest {
protected:
    template <class Field = EditText>
    Field* addField() {
        auto* place = addWidget<Widget>();
        place->setSize({300, 60});
        place->setPosition({360, 600});
        auto* field = create<Field>();
        field->setParentRect(place);
        return field;
    }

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
    field->removeFromParent();
    type("too late");
    EXPECT_EQ(field->getStringValue(), "Aldric");
    EXPECT_THAT(events, ElementsAre(EditTextEventType::Began, EditTextEventType::Changed, EditTextEventType::Ended));
}

TEST_F(InputWidgetsTest, NeitherADragNorALockedFieldOpensTheBox) {
    EditText* field = addField();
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
    EXPECT_EQ(field->label().textSize(), create<Label>(field->getStringValue())->textSize());
    tapOn(field);
    type("a]]></b></font>");
    EXPECT_TRUE(EditTextManager::checkValidString(field->getStringValue()));
}

TEST_F(InputWidgetsTest, APasswordShowsAsDots) {
    auto* field = addField<PasswordEditText>();
    field->setText("abc");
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
    field->setText(std::string(20, '\n') + "21");
    EXPECT_EQ(field->size().height, 300);
    EXPECT_GT(field->innerSize().height, 600);
    field->setText("");
    EXPECT_EQ(field->size().height, 60);
}

TEST_F(InputWidgetsTest, TheCountSliderKeepsEveryInputInRange) {
    auto* count = addWidget<CountSlider>();
    count->setWidth(680);
    std::vector<int> changes;
    count->setChangeListener([&](int value) { changes.push_back(value); });
    count->setRange(1, 2'000'000'001);
    tapOn(count, "btn_minus");
    tapOn(count, "btn_plus");
    tapOn(count, "sld_count");
    tapOn(count, "img_input");
    type("99999999999");
    type("");
    EXPECT_THAT(changes, ElementsAre(2, 1'000'000'001, 2'000'000'001, 1));
    EXPECT_EQ(count->find<EditText>("img_input/txt_count")->getStringValue(), "1");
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
        advance(0.3f);
        return combo->childByName("pnl_combo")->size().height;
    };
    std::vector<int> chosen;
    combo->addComboItemSelectEvebtListener([&](int index) { chosen.push_back(index); });

    addEntries(3);
    EXPECT_EQ(dropAfterTap({200, 630}), 150);
    EXPECT_EQ(dropAfterTap({200, 520}), 0);
    EXPECT_THAT(chosen, ElementsAre(1));
    addEntries(7);
    EXPECT_EQ(dropAfterTap({470, 630}), 200);
}

TEST_F(InputWidgetsTest, TheSettingBarKeepsOneBoxChosen) {
    auto* bar = addWidget<SettingBar>();
    tapOn(bar, "setbar_bg/setbar_checkbox_right");
    tapOn(bar, "setbar_bg/setbar_checkbox_right");
    EXPECT_EQ(bar->getSettingBarState(), SettingBarState::Right);
    EXPECT_TRUE(bar->find<CheckBox>("setbar_bg/setbar_checkbox_right")->isSelected());
    EXPECT_FALSE(bar->find<CheckBox>("setbar_bg/setbar_checkbox_left")->isSelected());
}

}  // namespace
