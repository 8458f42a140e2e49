#include "support/game/Overlaps.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"

using namespace engine;

namespace {

/// Glyphs of neighbouring lines and outlines touch by a point or two; less than this either way is no overlap.
constexpr float kSlack = 3;
/// Two texts side by side on one line read as one word when less than this lies between them.
constexpr float kLeastGap = 4;

/// Places where a text stands on another widget's text or button on purpose.
struct Allowed {
    /// A step of the path of each of the two, in either order; no second step stands for anything.
    std::string_view one;
    std::string_view other;
};
constexpr std::array<Allowed, 8> kAllowed{{
    // The name of the city's quarter is written on the ground, under the bars and their buttons.
    {"text_cityregion", "city_top"},
    // An open drop-down lays its choices over whatever is below it, as the battle's choice of targets does.
    {"pnl_combo", ""},
    {"BattleStrategyAttackTargetActionEditBar", ""},
    // A hero's card sets the level right against the name, as one word: "Ysolde(Lv. 30)".
    {"text_hero_name", "txt_hero_level"},
    // The caret stands right after what is typed; the tutorial's arrow points over whatever it names.
    {"lbl_cursor", ""},
    {"GuideLayer", ""},
    // The gains rise along one path, each a moment behind the one before it.
    {"ScrollToUp", "ScrollToUp"},
    // A message of one's own spins over the middle of its bubble until the server has echoed it.
    {"img_loading", "lbl_content"},
}};
/// What flies out of the window as it fades, as the gains do on their way to the top bar.
constexpr std::string_view kLeavesTheWindow = "ScrollToUp";
/// A badge of a count sits on the corner of the button or tab that it counts for: a short run of digits.
constexpr std::size_t kLongestBadge = 3;

const Label* labelOf(const Node& node) {
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->titleLabel();
    if (const auto* field = dynamic_cast<const TextField*>(&node)) return field->label();
    return dynamic_cast<const Label*>(&node);
}

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (each == &ancestor) return true;
    }
    return false;
}

/// The node that draws an item's text: a button's title is drawn by its label, beside whatever else the button holds,
/// such as a price.
const Node& textNodeOf(const Screen::Item& item) {
    if (const Label* label = labelOf(*item.node)) return *label;
    return *item.node;
}

/// Whether one of the two texts holds the other, as a button holds its title.
bool nested(const Screen::Item& a, const Screen::Item& b) {
    const Node& one = textNodeOf(a);
    const Node& other = textNodeOf(b);
    return isWithin(one, other) || isWithin(other, one);
}

bool hasStep(const Screen::Item& item, std::string_view word) {
    return std::any_of(item.steps.begin(), item.steps.end(),
                       [&](const Screen::Step& step) { return step.name == word || step.gameClass == word; });
}

bool isBadge(const Screen::Item& item) {
    const std::string& text = *item.text;
    return text.size() <= kLongestBadge && !dynamic_cast<const Button*>(item.node.get()) &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '+'; });
}

bool isAllowed(const Screen::Item& a, const Screen::Item& b) {
    if ((a.text && isBadge(a)) || (b.text && isBadge(b))) return true;
    return std::any_of(kAllowed.begin(), kAllowed.end(), [&](const Allowed& allowed) {
        const auto either = [&](const Screen::Item& other) {
            return allowed.other.empty() || hasStep(other, allowed.other);
        };
        return (hasStep(a, allowed.one) && either(b)) || (hasStep(b, allowed.one) && either(a));
    });
}

bool overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width > kSlack && both.height > kSlack;
}

/// Two texts on one line with no room between them, so that they read as one: "10,000Hire".
Rect transposed(const Rect& rect) {
    return {rect.y, rect.x, rect.height, rect.width};
}

bool runTogether(Rect a, Rect b, std::string_view aText, std::string_view bText) {
    // A line turned on its side, as on the battle screens, runs up the screen.
    const auto tall = [](const Rect& rect) { return rect.height > rect.width; };
    const auto wide = [](const Rect& rect) { return rect.width > rect.height * 1.5f; };
    if ((tall(a) || tall(b)) && !wide(a) && !wide(b)) {
        a = transposed(a);
        b = transposed(b);
    }
    const float shared = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    if (shared * 2 < std::min(a.height, b.height)) return false;
    const bool aFirst = a.x < b.x;
    const float gap = aFirst ? b.x - (a.x + a.width) : a.x - (b.x + b.width);
    // A blank at the end of the first or the start of the second is room enough.
    const std::string_view first = aFirst ? aText : bText;
    const std::string_view second = aFirst ? bText : aText;
    if (first.ends_with(' ') || second.starts_with(' ')) return false;
    return gap > -kSlack && gap < kLeastGap;
}

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// Whether a picture drawn after the text, larger than it and not part of it, hides most of it: a page laid over a
/// list, or the tutorial's word box over the bars. A smaller picture, such as an icon, that a text runs under is a
/// fault of its own and does not hide it.
bool isCoveredAfter(const std::vector<Screen::Item>& items, std::size_t at, const Rect& ink) {
    const Node& text = *items[at].node;
    for (std::size_t later = at + 1; later < items.size(); ++later) {
        const Screen::Item& item = items[later];
        const auto* picture = dynamic_cast<const ImageView*>(item.node.get());
        if (!picture || picture->pictureName().empty() || item.depth != items[at].depth) continue;
        if (picture->displayedColor().a < 255 || isWithin(*picture, text)) continue;
        const Rect& area = item.visibleArea;
        if (area.width < ink.width || area.height < ink.height) continue;
        if (areaOf(area.intersection(ink)) * 2 >= areaOf(ink)) return true;
    }
    return false;
}

/// A button that shows a title, not a bare place to touch over a picture or a text.
bool isTitled(const Button& button) {
    return button.titleLabel() && !button.titleLabel()->text().empty();
}

/// Whether the text is one line, whose box is its ink: the box of a paragraph takes in room beside its shorter lines.
bool isOneLine(const Node& node) {
    const Label* label = labelOf(node);
    return label && label->textNode() && label->textNode()->layout().lineCount() == 1;
}

/// A picture, or a button of a bare picture, that stands for something of its own.
const Node* pictureOf(const Screen::Item& item) {
    if (const auto* picture = dynamic_cast<const ImageView*>(item.node.get()))
        return picture->pictureName().empty() ? nullptr : picture;
    const auto* button = dynamic_cast<const Button*>(item.node.get());
    return button && !isTitled(*button) ? button : nullptr;
}

/// The badge of a count on the corner of a tab or a portrait, which it is meant to overlap.
bool holdsBadge(const std::vector<Screen::Item>& items, std::size_t at) {
    const Node& picture = *items[at].node;
    for (std::size_t inner = at + 1; inner < items.size() && isWithin(*items[inner].node, picture); ++inner) {
        if (items[inner].text && isBadge(items[inner])) return true;
    }
    return false;
}

/// A picture drawn after a line of text and over it that does not hide it whole: a lock over the last letter of a
/// tab's title, a chest over its own timer. The text's own backdrop is drawn before it, and a picture that it holds
/// is part of it.
const Screen::Item* pictureOver(const std::vector<Screen::Item>& items, std::size_t at, const Rect& ink) {
    const Node& text = *items[at].node;
    if (!isOneLine(text)) return nullptr;
    for (std::size_t later = at + 1; later < items.size(); ++later) {
        const Screen::Item& item = items[later];
        const Node* picture = pictureOf(item);
        if (!picture || item.depth != items[at].depth) continue;
        if (picture->displayedColor().a == 0 || isWithin(*picture, text) || holdsBadge(items, later)) continue;
        // One as large as the text either way is laid over it, as a veil or a page, and hides it or leaves it.
        const Rect& area = item.visibleArea;
        if (area.width >= ink.width && area.height >= ink.height) continue;
        if (overlap(area, ink)) return &item;
    }
    return nullptr;
}

std::string rectText(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

Rect inkOf(const Node& node) {
    Rect ink;
    if (const Label* label = labelOf(node); label && !label->text().empty() && label->textNode()) {
        const TextNode& text = *label->textNode();
        if (text.displayedColor().a == 0) return {};
        // The layout's ink bounds leave room for outlines and accents all round: the lines themselves are within.
        const Rect room = text.layout().inkBounds();
        const float margin = text.format().fontSize / 2;
        const Rect lines{room.x + margin, room.y + margin, room.width - 2 * margin, room.height - 2 * margin};
        ink = text.toWorld().bounds(lines);
    } else if (const auto* lettering = dynamic_cast<const BitmapLabel*>(&node);
               lettering && !lettering->text().empty()) {
        ink = node.toWorld().bounds(node.localBounds());
    } else {
        return {};
    }
    for (const Node* each = node.parent(); each; each = each->parent()) {
        if (each->isClipping()) ink = ink.intersection(each->toWorld().bounds(each->localBounds()));
    }
    return ink;
}

std::vector<std::string> overlapFaults(const Screen& screen) {
    int front = 0;
    for (const Screen::Item& item : screen.items()) front = std::max(front, item.depth);

    struct Text {
        const Screen::Item* item;
        Rect ink;
    };
    std::vector<Text> texts;
    std::vector<const Screen::Item*> buttons;
    const std::vector<Screen::Item>& items = screen.items();
    for (std::size_t at = 0; at < items.size(); ++at) {
        const Screen::Item& item = items[at];
        if (item.depth < front || item.visibleArea.empty()) continue;
        if (item.text && item.text->find_first_not_of(" \n") != std::string::npos) {
            const Rect ink = inkOf(*item.node);
            if (!ink.empty() && !isCoveredAfter(items, at, ink)) texts.push_back({&item, ink});
        }
        const auto* button = dynamic_cast<const Button*>(item.node.get());
        if (button && button->isTouchEnabled() && isTitled(*button) && !isCoveredAfter(items, at, item.visibleArea)) {
            buttons.push_back(&item);
        }
    }

    std::vector<std::string> faults;
    for (const Text& text : texts) {
        const auto at = static_cast<std::size_t>(text.item - items.data());
        if (const Screen::Item* picture = pictureOver(items, at, text.ink);
            picture && !isAllowed(*text.item, *picture)) {
            faults.push_back(fmt::format("{} \"{}\" lies under the picture {} at {}", text.item->path(),
                                         *text.item->text, picture->path(),
                                         rectText(text.ink.intersection(picture->visibleArea))));
        }
    }
    const Rect window{{}, Director::get().designSize()};
    for (const Text& text : texts) {
        const Rect inside = text.ink.intersection(window);
        if (!inside.empty() && !hasStep(*text.item, kLeavesTheWindow) &&
            (inside.width + kSlack < text.ink.width || inside.height + kSlack < text.ink.height)) {
            faults.push_back(fmt::format("{} is cut by the edge of the window: \"{}\" at {}", text.item->path(),
                                         *text.item->text, rectText(text.ink)));
        }
    }
    for (auto a = texts.begin(); a != texts.end(); ++a) {
        for (auto b = std::next(a); b != texts.end(); ++b) {
            if (nested(*a->item, *b->item) || isAllowed(*a->item, *b->item)) continue;
            if (overlap(a->ink, b->ink)) {
                faults.push_back(fmt::format("{} \"{}\" overlaps {} \"{}\" at {}", a->item->path(), *a->item->text,
                                             b->item->path(), *b->item->text, rectText(a->ink.intersection(b->ink))));
            } else if (runTogether(a->ink, b->ink, *a->item->text, *b->item->text)) {
                faults.push_back(fmt::format("{} \"{}\" at {} runs into {} \"{}\" at {} with no room between them",
                                             a->item->path(), *a->item->text, rectText(a->ink), b->item->path(),
                                             *b->item->text, rectText(b->ink)));
            }
        }
    }
    for (const Text& text : texts) {
        for (const Screen::Item* button : buttons) {
            const Node& node = *text.item->node;
            if (isWithin(node, *button->node) || isWithin(*button->node, node)) continue;
            if (!overlap(text.ink, button->visibleArea) || isAllowed(*text.item, *button)) continue;
            faults.push_back(fmt::format("{} \"{}\" lies over the button {} at {}", text.item->path(), *text.item->text,
                                         button->path(), rectText(text.ink.intersection(button->visibleArea))));
        }
    }
    return faults;
}
