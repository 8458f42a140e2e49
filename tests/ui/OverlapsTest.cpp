/*
 * Places labels, buttons and pictures on the UI layer and checks which collisions of text
 * overlapFaults reports. The findings come back as strings that quote widget names, so a test
 * names the widgets it expects to read about. The first and third tests build layouts that must be
 * reported. The second builds look-alikes of them that must pass, and so marks where a collision
 * stops being a fault.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "support/game/Overlaps.h"
#include "support/game/UiTest.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class OverlapsTest : public UiTest {
protected:
    Label* label(const char* name, const char* text, Vec2 at) {
        auto* label = addWidget<Label>(text);
        label->setName(name);
        label->setPosition(at);
        return label;
    }

    // Builds a new Screen for each call, so a test can change its widgets and ask again.
    static std::vector<std::string> faults() { return overlapFaults(Screen()); }
};

TEST_F(OverlapsTest, TextOverAnotherTextOrATitledButtonOrPastTheEdgeIsFound) {
    label("lbl_name", "The Wardens of the Far Northern Marches", {300, 600});
    label("lbl_member", "(1 / 30)", {440, 600});
    // ElementsAre with one matcher also proves that the pair is told once, from the label added
    // first, and not again from the other side.
    EXPECT_THAT(faults(), ElementsAre(AllOf(HasSubstr("lbl_name"), HasSubstr("overlaps BaseSubScene/lbl_member"))));

    view().getCurrentSubScene()->getUILayer()->removeAllChildren();
    auto* open = addWidget<Button>();
    open->setName("btn_open");
    open->setTitleText("Open");
    open->setSize({120, 60});
    open->setPosition({600, 400});
    label("lbl_room", "A room of a long name", {560, 400});
    label("lbl_gain", "Wood +1,500", {10, 200});
    // Contains leaves the order open and allows further faults, unlike the exact list above.
    EXPECT_THAT(faults(),
                AllOf(Contains(HasSubstr("lbl_gain is cut by the edge of the window: \"Wood +1,500\"")),
                      Contains(AllOf(HasSubstr("lbl_room"), HasSubstr("lies over the button BaseSubScene/btn_open")))));
}

TEST_F(OverlapsTest, NeighboursACountOnABadgeAndTextUnderAPageLaidOverItPass) {
    label("lbl_title", "Leader", {100, 600});
    label("lbl_value", "Isolde", {220, 600});
    auto* tab = addWidget<Button>();
    tab->setTitleText("World");
    tab->setSize({160, 60});
    tab->setPosition({360, 900});
    // A short count on a titled button is no fault, while the long lbl_room over btn_open in the
    // test above is one.
    label("lbl_count", "12", {430, 920});
    label("lbl_under", "A row under the page", {360, 300});
    // Added after lbl_under and put at the same point, the page hides the whole line, which
    // passes. A picture over part of a line does not, as img_lock shows below.
    auto* page = addWidget<ImageView>("theme/page.png");
    page->setSize({600, 300});
    page->setPosition({360, 300});
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(OverlapsTest, APriceRunIntoItsButtonsTitleAndAPictureOverALineOfTextAreFound) {
    auto* hire = addWidget<Button>();
    hire->setName("btn_hire");
    hire->setTitleText("Hire");
    hire->setSize({260, 80});
    hire->setPosition({360, 600});
    auto* price = create<Label>("10,000");
    price->setName("lbl_cost");
    // With this anchor the position is the middle of the price's right edge, so the price ends
    // exactly where the title begins. Touching without a gap is enough to count as running into
    // it.
    price->setAnchorPoint({1, 0.5f});
    hire->addChild(price);
    // Right against the title, which the button centres; a widget places its children from its anchor.
    const Rect title = inkOf(*hire->titleLabel());
    price->setPosition(Vec2{title.x, title.y + title.height / 2} - hire->position());

    const Rect tab = inkOf(*label("lbl_tab", "Star Hero", {360, 300}));
    auto* lock = addWidget<ImageView>("theme/page.png");
    lock->setName("img_lock");
    lock->setAnchorPoint({0.5f, 0.5f});
    lock->setSize({30, 30});
    // Centred on the right end of the text, the 30-point picture covers its last 15 points.
    lock->setPosition({tab.x + tab.width, tab.y + tab.height / 2});
    EXPECT_THAT(faults(),
                AllOf(Contains(AllOf(HasSubstr("lbl_cost \"10,000\""), HasSubstr("runs into"))),
                      Contains(HasSubstr("lbl_tab \"Star Hero\" lies under the picture BaseSubScene/img_lock"))));
}

}  // namespace
