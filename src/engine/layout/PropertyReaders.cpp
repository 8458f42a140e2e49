/*
 * Applies a layout's options to one widget by calling its setters. The entry point runs the reader
 * of each listed class that the widget belongs to, then the widget's own OptionsReader if it has
 * one, and only then sizes and places it. That order matters: a size that no option gives is the
 * one the widget has after its readers ran, and the position is worked out from the final box and
 * anchor. Many readers leave a property alone when its option is absent, but some write a fixed
 * default instead, so check which one applies before reusing a reader on a widget already set up.
 */
#include "engine/layout/PropertyReaders.h"

#include <algorithm>

#include "engine/layout/LayoutOptions.h"
#include "engine/layout/OptionsReader.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

// Used for the effect color whenever "outlineColor" is absent, replacing what the label had.
constexpr Color3 kOutlineColor{26, 18, 8};
constexpr float kLargestFontSize = 400;

// Placing

/// The names of the options that size and place a widget along one axis.
struct Axis {
    // `length` sets the size. `fromCorner`, `fromCenter` and `fromAnchor` are rival ways to give
    // the position. The gaps are distances to the parent's edges and can decide size, anchor and
    // position alike.
    std::string_view length, fromCorner, fromCenter, fromAnchor, lowGap, highGap;
    // Pointers to members let the same code handle x with width and y with height.
    float Vec2::*coordinate;
    float Size::*extent;
};

// The low side is left and bottom, so y counts upward from the parent's bottom edge.
constexpr Axis kAxes[] = {{"w", "x", "cx", "px", "left", "right", &Vec2::x, &Size::width},
                          {"h", "y", "cy", "py", "bottom", "top", &Vec2::y, &Size::height}};

// With both gaps given the widget is stretched between them: in a parent 300 wide, "left" 20 and
// "right" 30 give 250. Empty when neither a length nor both gaps are given. The result may be
// negative, which readSize corrects.
std::optional<float> readLength(LayoutOptions& options, const Axis& axis, float parentLength) {
    if (!options.has(axis.lowGap) || !options.has(axis.highGap)) return options.length(axis.length, parentLength);
    options.length(axis.length, parentLength);  // a style's size gives way to stretching
    return parentLength - *options.number(axis.lowGap) - *options.number(axis.highGap);
}

void readSize(Widget& widget, LayoutOptions& options, Size parent) {
    const bool isLabel = dynamic_cast<Label*>(&widget);
    // A label starts from zero, so one with only "w" is given a height of 0 and not its present
    // height. Other widgets keep their extent on an axis that has no option.
    Size size = isLabel ? Size{} : widget.size();
    Vec2 anchor = widget.anchorPoint();
    bool sized = false;
    for (const Axis& axis : kAxes) {
        if (const auto length = readLength(options, axis, parent.*axis.extent)) {
            // Gaps wider than the parent end at zero: 100 - 70 - 50 is -20 and becomes 0.
            size.*axis.extent = std::max(*length, 0.f);
            sized = true;
        } else if (isLabel || dynamic_cast<BitmapLabel*>(&widget)) {
            // Text without a length on this axis is pinned by its anchor to the side that has the
            // gap. With "right" alone the anchor is 1, so longer text extends to the left and the
            // gap stays. Both gaps together never get here, because readLength then returns a
            // length.
            if (options.has(axis.lowGap)) anchor.*axis.coordinate = 0;
            if (options.has(axis.highGap)) anchor.*axis.coordinate = 1;
        }
    }
    // An explicit "anchor" wins over the one derived from gaps.
    widget.setAnchorPoint(options.pair("anchor").value_or(anchor));
    // Skipped when no axis had a length, so the zero a label started from does not reach it.
    if (sized) widget.setSize(size);
}

/// `box` is what the widget would cover at position (0, 0).
float readCoordinate(LayoutOptions& options, const Axis& axis, const Rect& box, const Rect& parent, float anchor) {
    // `low` is where the box begins relative to the position: -50 for a box 100 long with its
    // anchor in the middle. Subtracting it below turns the wanted place of an edge into a
    // position.
    const float low = box.origin().*axis.coordinate, length = box.size().*axis.extent;
    const float parentLow = parent.origin().*axis.coordinate, parentLength = parent.size().*axis.extent;
    // If several are given, the order of the checks below decides: anchor, corner, center, low
    // gap, high gap. A stretched widget therefore takes its position from the low gap.
    const auto fromAnchor = options.number(axis.fromAnchor), fromCenter = options.number(axis.fromCenter);
    const auto fromCorner = options.length(axis.fromCorner, parentLength);
    const auto lowGap = options.number(axis.lowGap), highGap = options.number(axis.highGap);
    // Taken as the position itself, without adding the parent's origin.
    if (fromAnchor) return *fromAnchor;
    // Places the widget's position, not its edge, so the anchor decides which part of the widget
    // lands there.
    if (fromCorner) return parentLow + *fromCorner;
    if (fromCenter) return parentLow + (parentLength - length) / 2 + *fromCenter - low;
    // In a parent from 0 to 300, a gap of 20 with `low` -50 gives 0 + 20 + 50 = 70, which puts the
    // near edge at 20.
    if (lowGap) return parentLow + *lowGap - low;
    // The same box with a high gap of 20 gives 300 - 20 - 100 + 50 = 230, so its far edge is at
    // 280.
    if (highGap) return parentLow + parentLength - *highGap - length - low;
    // With no option the position sits at the anchor's own share of the parent: anchor 0.5 goes to
    // the middle, 0 to the low edge, 1 to the high edge.
    return parentLow + parentLength * anchor;
}

void readPosition(Widget& widget, LayoutOptions& options, const Rect& parent) {
    Rect box = widget.boundingBox();
    // Taking out the present position makes the result independent of where the widget stood
    // before.
    box = {box.origin() - widget.position(), box.size()};
    Vec2 position;
    for (const Axis& axis : kAxes) {
        position.*axis.coordinate = readCoordinate(options, axis, box, parent, widget.anchorPoint().*axis.coordinate);
    }
    widget.setPosition(position);
}

// One reader for each class

void readText(Label& label, LayoutOptions& options) {
    // Starting from the label's own format keeps its font, size, style, alignment and wrapping
    // where no option is given. Line spacing, markup and the effect color are not kept but go back
    // to fixed defaults.
    TextFormat format = label.format();
    format.fontName = options.string("font").value_or(format.fontName);
    format.fontSize = std::clamp(options.number("size").value_or(format.fontSize), 1.f, kLargestFontSize);
    // Only names are passed, so their order is what ties them to the enumerators. Keep both in
    // step here and in the other choices.
    format.style =
        options.choice<FontStyle>("textStyle", {"plain", "bold", "outline", "shadow"}).value_or(format.style);
    format.horizontal =
        options.choice<HorizontalAlignment>("align", {"left", "center", "right"}).value_or(format.horizontal);
    format.vertical =
        options.choice<VerticalAlignment>("valign", {"top", "center", "bottom"}).value_or(format.vertical);
    format.wrap = options.flag("wrap").value_or(format.wrap);
    format.lineSpacing = options.number("lineSpacing").value_or(0);
    label.setFormat(format);
    label.setMarkupEnabled(options.flag("markup").value_or(false));
    label.setEffectColor(options.color("outlineColor").value_or(kOutlineColor).rgb());
    if (const auto color = options.color("color")) label.setColor(color->rgb());
}

void read(Label& label, LayoutOptions& options) {
    readText(label, options);
    if (const auto text = options.text("text")) label.setText(*text);
}

// The shared text options, "color" among them, go to the title label and not to the button.
void read(Button& button, LayoutOptions& options) {
    readText(*button.titleLabel(), options);
    button.loadTextures(options.file("image").value_or(""), options.file("pressed").value_or(""),
                        options.file("disabled").value_or(""));
    if (const auto slice = options.insets("slice")) button.setSlice(*slice);
    if (const auto offset = options.pair("textOffset")) button.setTitleOffset(*offset);
    if (const auto padding = options.number("padding")) button.setTitlePadding(*padding);
    if (const auto text = options.text("text")) button.setTitleText(*text);
}

void read(TextField& field, LayoutOptions& options) {
    readText(*field.label(), options);
    // A field without "color" is set to white, whereas a label without it keeps its color.
    field.setTextColor(options.color("color").value_or(kWhite).rgb());
    if (const auto color = options.color("placeHolderColor")) field.setPlaceHolderColor(color->rgb());
    // Negative values become 0 before the cast, since -1 as a size_t would be an enormous limit.
    field.setMaxLength(static_cast<size_t>(std::max(options.integer("maxLength").value_or(0), 0)));
    field.setPasswordEnabled(options.flag("password").value_or(false));
    field.setPlaceHolder(options.text("placeHolder").value_or(""));
    // Set last, when the length limit and the password mode are already in place.
    field.setText(options.text("text").value_or(""));
}

void read(ImageView& image, LayoutOptions& options) {
    if (const auto picture = options.file("image")) image.loadTexture(*picture);
    if (const auto slice = options.insets("slice")) image.setSlice(*slice);
}

void read(CheckBox& box, LayoutOptions& options) {
    box.loadTextures(options.file("image").value_or(""), options.file("mark").value_or(""));
    box.setSelected(options.flag("checked").value_or(false));
}

void read(LoadingBar& bar, LayoutOptions& options) {
    if (const auto picture = options.file("image")) bar.loadTexture(*picture);
    if (const auto picture = options.file("track")) bar.loadTrackTexture(*picture);
    if (const auto slice = options.insets("slice")) bar.setSlice(*slice);
    if (const auto inset = options.number("inset")) bar.setInset(*inset);
    if (const auto percent = options.number("percent")) bar.setPercent(*percent);
    if (const auto way = options.choice<LoadingBar::Direction>("direction", {"right", "left"})) bar.setDirection(*way);
}

void read(Slider& slider, LayoutOptions& options) {
    if (const auto picture = options.file("thumb")) slider.loadThumbTexture(*picture);
    if (const auto height = options.number("trackHeight")) slider.setTrackHeight(*height);
}

void read(BitmapLabel& label, LayoutOptions& options) {
    if (const auto text = options.text("text")) label.setText(*text);
}

void read(LabelBMFont& label, LayoutOptions& options) {
    if (const auto font = options.file("font")) label.setFontFile(*font);
}

void read(LabelAtlas& label, LayoutOptions& options) {
    const Vec2 cell = options.pair("cell").value_or(Vec2{});
    const std::string_view first = options.string("first").value_or("0");
    // A missing "first" has already become "0", so only one given as empty is refused. The decoder
    // below thus has at least one byte to read.
    if (first.empty()) throw LayoutError("\"first\" must be a character");
    size_t offset = 0;
    // Only the first character counts: "abc" gives the code of "a". `offset` is there for the
    // decoder and is not used afterwards.
    label.setSheet(options.file("image").value_or(""), {cell.x, cell.y}, utf8::next(first, offset));
}

void read(Layout& panel, LayoutOptions& options) {
    // Handed over only together with the picture, so "slice" without "image" changes nothing on a
    // panel.
    const Insets slice = options.insets("slice").value_or(Insets{});
    if (const auto color = options.color("fill")) panel.setBackgroundColor(*color);
    if (const auto picture = options.file("image")) panel.setBackgroundImage(*picture, slice);
    if (const auto clips = options.flag("clip")) panel.setClipping(*clips);
}

void read(ScrollView& view, LayoutOptions& options) {
    const auto direction = options.choice<ScrollDirection>("direction", {"none", "vertical", "horizontal", "both"});
    if (direction) view.setDirection(*direction);
    if (const auto bounces = options.flag("bounce")) view.setBounceEnabled(*bounces);
    if (const auto inertia = options.flag("inertia")) view.setInertiaEnabled(*inertia);
    // Called even when both options are absent, with a size of 0 by 0.
    view.setInnerSize({options.number("innerW").value_or(0), options.number("innerH").value_or(0)});
}

void read(ListView& list, LayoutOptions& options) {
    if (const auto gap = options.number("gap")) list.setItemsMargin(*gap);
    if (const auto gravity = options.choice<ListView::Gravity>("gravity", {"start", "center", "end"})) {
        list.setGravity(*gravity);
    }
}

void read(Widget& widget, LayoutOptions& options) {
    if (const auto name = options.string("name")) widget.setName(*name);
    if (const auto tag = options.integer("tag")) widget.setTag(*tag);
    if (const auto z = options.integer("z")) widget.setZOrder(*z);
    if (const auto scale = options.pair("scale")) {
        widget.setScaleX(scale->x);
        widget.setScaleY(scale->y);
    }
    if (const auto degrees = options.number("rotation")) widget.setRotation(*degrees);
    if (const auto flipped = options.flag("flipX")) widget.setFlipX(*flipped);
    if (const auto flipped = options.flag("flipY")) widget.setFlipY(*flipped);
    if (const auto opacity = options.integer("opacity")) widget.setOpacity(*opacity);
    if (const auto visible = options.flag("visible")) widget.setVisible(*visible);
    if (const auto bright = options.flag("bright")) widget.setBright(*bright);
    if (const auto touchable = options.flag("touch")) widget.setTouchEnabled(*touchable);
    // These two spend "color" on their text in their own readers, so it must not tint the whole
    // widget too.
    const bool colorIsOfText = dynamic_cast<Button*>(&widget) || dynamic_cast<TextField*>(&widget);
    if (const auto color = options.color("color"); color && !colorIsOfText) widget.setColor(color->rgb());
}

/// Runs the reader of each of these classes that the widget belongs to.
template <class... Classes>
void readAs(Widget& widget, LayoutOptions& options) {
    // The overload is picked at compile time from the pointer's type, and a failed cast gives null
    // and is skipped. A class added to the list without a `read` of its own would run its base's
    // reader a second time.
    const auto readIfAny = [&options](auto* typed) {
        if (typed) read(*typed, options);
    };
    (readIfAny(dynamic_cast<Classes*>(&widget)), ...);
}

}  // namespace

void readProperties(Widget& widget, LayoutOptions& options, const Rect& parentBox) {
    // Readers run from left to right, so a later class can override what an earlier one set. For a
    // button, the Widget reader runs first and the Button reader after it.
    readAs<Widget, Layout, ScrollView, ListView, ImageView, Button, CheckBox, Label, TextField, BitmapLabel,
           LabelBMFont, LabelAtlas, LoadingBar, Slider>(widget, options);
    // Runs after the engine's readers, so its settings win over theirs, and before sizing, so that
    // what it changes still counts there.
    if (auto* reader = dynamic_cast<OptionsReader*>(&widget)) reader->readOptions(options);
    readSize(widget, options, parentBox.size());
    readPosition(widget, options, parentBox);
}

}  // namespace engine
