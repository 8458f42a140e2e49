/*
 * Takes a snapshot of the running scene and the overlay, and answers queries and fault checks from
 * it. The constructor walks both node trees once through `collect`, which fills the items, the
 * widget groups, the scene and the dialogs; the other methods only read these. An item's path,
 * text and areas stay as they were at that moment, while touch state, label overflow and
 * `widgetAt` are asked of the live nodes. After the game has moved on, a new Screen is needed for
 * the two to agree.
 */
#include "support/game/Screen.h"

#include <algorithm>
#include <cmath>

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetGroup.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/scene/BaseSubScene.h"

using namespace engine;

namespace {

constexpr std::string_view kTextStep = "text=";
/// What the texts put between a key they lack and the reason. A longer run of question marks is a text of its own:
/// some screens show what the server withholds so.
constexpr std::string_view kMissingTextMark = "???";

bool showsMissingText(std::string_view text) {
    for (auto at = text.find(kMissingTextMark); at != std::string_view::npos;
         at = text.find(kMissingTextMark, at + 1)) {
        const std::size_t after = at + kMissingTextMark.size();
        const bool longerRun = (at > 0 && text[at - 1] == '?') || (after < text.size() && text[after] == '?');
        if (!longerRun) return true;
    }
    return false;
}
constexpr size_t kMostDescribedItems = 60;

// Goes by the dynamic type of the node. Engine classes and template instances give an empty
// string, and other names lose their namespaces: "a::b::Foo" becomes "Foo".
std::string gameClassOf(const Node& node) {
    const std::string name = boost::core::demangle(typeid(node).name());
    if (name.starts_with("engine::") || name.find('<') != std::string::npos) return {};
    const size_t scope = name.rfind(':');
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

/// The label that shows a widget's text, or null.
const Label* labelOf(const Node& node) {
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->titleLabel();
    if (const auto* field = dynamic_cast<const TextField*>(&node)) return field->label();
    return dynamic_cast<const Label*>(&node);
}

// A label without text counts as having none, so such an item can match no `text=` query. A
// BitmapLabel's text is passed on even when empty.
std::optional<std::string> textOf(const Node& node) {
    if (const auto* lettering = dynamic_cast<const BitmapLabel*>(&node)) return lettering->text();
    const Label* label = labelOf(node);
    return label && !label->text().empty() ? std::optional(label->text()) : std::nullopt;
}

// A zero determinant means that the node is scaled to nothing along some axis, so it covers no
// area although it is flagged visible.
bool isHidden(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return !node.isVisible() || (widget && !widget->isEnabled()) || node.toParent().determinant() == 0;
}

// Consumes the query word by word while `step` moves down the item's path. Steps may be skipped
// between two words, but not taken out of order: "img_back/btn_ok" matches a path of
// CommonWarningDialog, img_back, btn_ok, since img_back is found second and btn_ok is the last
// step.
bool matches(const Screen::Item& item, std::string_view query) {
    auto step = item.steps.begin();
    while (!query.starts_with(kTextStep)) {
        const std::string_view word = query.substr(0, query.find('/'));
        const auto isWord = [word](const Screen::Step& each) { return each.name == word || each.gameClass == word; };
        // The last word must fit the node itself, not an ancestor. The check against the end keeps
        // one step from serving two words, so "btn_ok/btn_ok" needs two such steps. An empty
        // query, or one that ends in a slash, matches nothing.
        if (word.size() == query.size()) return !word.empty() && step != item.steps.end() && isWord(item.steps.back());
        step = std::find_if(step, item.steps.end(), isWord);
        if (step++ == item.steps.end()) return false;
        query.remove_prefix(word.size() + 1);
    }
    // The words before `text=` may have used up the whole path, so "btn_ok/text=OK" finds the
    // button itself as well as a label below it. An item without text is never equal, not even to
    // an empty one.
    return item.text == query.substr(kTextStep.size());
}

template <class Type>
Json::Value typeAndName(Type type, const Node& node) {
    Json::Value value;
    value["type"] = static_cast<int>(type);
    value["name"] = gameClassOf(node);
    return value;
}

}  // namespace

std::string Screen::Item::path() const {
    std::string path;
    for (const Step& step : steps) {
        const std::string& word = step.name.empty() ? step.gameClass : step.name;
        if (!word.empty()) path += (path.empty() ? "" : "/") + word;
    }
    return path;
}

Screen::Screen() {
    const Director& director = Director::get();
    const Rect whole{{}, director.designSize()};
    // The scene goes first, so the depths in the overlay count on from the scene's dialogs. The
    // roots are not listed as items themselves.
    for (Node* root : {static_cast<Node*>(director.runningScene()), director.overlay()}) {
        if (!root) continue;
        if (dynamic_cast<WidgetGroup*>(root)) groups_.emplace_back(root);
        for (Node* child : root->children()) collect(*child, {}, whole);
    }
}

// `steps` and `clip` are passed by value, so what one child adds or narrows does not reach its
// siblings.
void Screen::collect(Node& node, std::vector<Step> steps, Rect clip) {
    if (dynamic_cast<WidgetGroup*>(&node)) groups_.emplace_back(&node);
    if (const auto* scene = dynamic_cast<BaseSubScene*>(&node)) scene_ = typeAndName(scene->getType(), node);
    if (const auto* dialog = dynamic_cast<BaseDialog*>(&node)) {
        dialogs_.append(typeAndName(dialog->getDialogType(), node));
    }
    // Stands after the recording of groups, scene and dialogs, so a hidden node of these kinds is
    // still recorded, but neither it nor anything below it becomes an item.
    if (isHidden(node)) return;

    const Rect area = node.toWorld().bounds(node.localBounds());
    const Step step{node.name(), gameClassOf(node)};
    const bool listed = dynamic_cast<Widget*>(&node) || !step.name.empty() || !step.gameClass.empty();
    if (listed && !Widget::isRenderer(&node)) {
        steps.push_back(step);
        // Read after the dialog itself was appended: what is drawn before the first dialog has
        // depth 0, and that dialog and its contents have 1.
        const int depth = static_cast<int>(dialogs_.size());
        items_.push_back({&node, steps, textOf(node), area, area.intersection(clip), depth});
    }
    // Narrowed only after the item was stored, since a node's clipping applies to its children and
    // not to itself.
    if (node.isClipping()) clip = clip.intersection(area);
    for (Node* child : node.children()) collect(*child, steps, clip);
}

std::vector<const Screen::Item*> Screen::findAll(std::string_view query) const& {
    std::vector<const Item*> found;
    for (const Item& item : items_) {
        if (matches(item, query)) found.push_back(&item);
    }
    // The sort must be stable to keep the drawing order among items of equal depth.
    std::stable_sort(found.begin(), found.end(), [](const Item* a, const Item* b) { return a->depth > b->depth; });
    return found;
}

const Screen::Item* Screen::itemOf(const Node& node) const& {
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.node.get() == &node; });
    return found == items_.end() ? nullptr : &*found;
}

Widget* Screen::widgetAt(Vec2 point) const {
    const WidgetGroup* winner = nullptr;
    for (const auto& node : groups_) {
        const auto* group = static_cast<const WidgetGroup*>(node.get());
        // The lowest priority number wins, and `<=` gives a tie to the group collected later. With
        // 0, -1 and -1, all with a widget at the point, the third group wins.
        if (group->widgetAt(point) && (!winner || group->touchPriority() <= winner->touchPriority())) winner = group;
    }
    return winner ? winner->widgetAt(point) : nullptr;
}

std::vector<std::string> Screen::coverFaults() const {
    // What lies under the frontmost dialog is meant to be out of reach.
    int front = 0;
    for (const Item& item : items_) front = std::max(front, item.depth);
    std::vector<std::string> faults;
    for (const Item& item : items_) {
        const auto* button = dynamic_cast<const Button*>(item.node.get());
        if (!button || !button->isTouchEnabled() || item.visibleArea.empty() || item.depth < front) continue;
        const Widget* pressed = widgetAt(item.visibleArea.center());
        // A listed widget on top is something the player can see, so it is no fault, and neither
        // is a point where nothing takes the touch.
        if (!pressed || itemOf(*pressed)) continue;
        std::string hidden;
        const Node* node = pressed;
        // Climbs from the pressed widget and puts each name in front, so the path reads from the
        // root down. The climb ends at the button if the widget is part of it, and otherwise at
        // null.
        for (; node && node != button; node = node->parent()) {
            const std::string& word = node->name().empty() ? gameClassOf(*node) : node->name();
            if (!word.empty()) hidden = word + (hidden.empty() ? "" : "/") + hidden;
        }
        // A hidden part of the button itself hands the touch on to it.
        if (node == button) continue;
        faults.push_back(fmt::format("{} is covered by {}, which is out of sight", item.path(), hidden));
    }
    return faults;
}

std::vector<std::string> Screen::textFaults() const {
    std::vector<std::string> faults;
    for (const Item& item : items_) {
        if (!item.text) continue;
        if (showsMissingText(*item.text)) {
            faults.push_back(fmt::format("{} shows a missing text: \"{}\"", item.path(), *item.text));
        } else if (const Label* label = labelOf(*item.node); label && label->overflows()) {
            const Size text = label->textSize();
            faults.push_back(fmt::format("{} overflows: \"{}\" takes {:.0f} x {:.0f} in a box of {:.0f} x {:.0f}",
                                         item.path(), *item.text, text.width, text.height, label->size().width,
                                         label->size().height));
        }
    }
    return faults;
}

Json::Value Screen::toJson() const {
    Json::Value tree;
    tree["scene"] = scene_;
    tree["dialogs"] = dialogs_;
    // Set beforehand so that a screen without items gives an empty array and not null.
    tree["widgets"] = Json::arrayValue;
    for (const Item& item : items_) {
        Json::Value& widget = tree["widgets"].append({});
        widget["path"] = item.path();
        for (const float number : {item.area.x, item.area.y, item.area.width, item.area.height}) {
            widget["rect"].append(static_cast<int>(std::lround(number)));
        }
        if (item.text) widget["text"] = *item.text;
    }
    return tree;
}

std::string Screen::describe() const {
    // Without a sub-scene `scene_` is still null, and `get` then falls back to the default.
    std::string text = "On screen: " + scene_.get("name", "no scene").asString();
    for (const Json::Value& dialog : dialogs_) text += " > " + dialog["name"].asString();

    size_t described = 0;
    for (const Item& item : items_) {
        const auto* widget = dynamic_cast<const Widget*>(item.node.get());
        const bool telling = item.text || (widget && widget->isTouchEnabled());
        if (!telling || item.depth < static_cast<int>(dialogs_.size())) continue;
        // Counts only the items that pass the filter above; the 61st is replaced by the dots and
        // ends the text.
        if (++described > kMostDescribedItems) return text + "\n  ...";
        text += fmt::format("\n  {} at ({:.0f}, {:.0f})", item.path(), item.area.center().x, item.area.center().y);
        if (item.text) text += fmt::format(" \"{}\"", *item.text);
    }
    return text;
}
