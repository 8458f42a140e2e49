/*
 * Builds widget trees out of JSON layouts. Files go through `parsedFile`, which keeps parsed
 * documents and reuses them while the file's time and size stay the same; layouts given as text
 * are parsed for each call. A `Builder` then walks the tree: it makes each widget from the
 * registered makers, applies its options, builds its children and attaches them. Problems in a
 * layout travel as `LayoutError` up to `buildFile` or `build`, which report them with the path of
 * the widget being read and return null.
 */
#include "engine/layout/LayoutReader.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <spdlog/spdlog.h>

#include "engine/base/Missing.h"
#include "engine/files/Files.h"
#include "engine/layout/LayoutOptions.h"
#include "engine/layout/PropertyReaders.h"
#include "engine/scene/Director.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

using JsonValue = rapidjson::Value;

// Bounds the recursion of `buildNode`. The root counts as the first level, so 64 levels pass and
// the 65th throws.
constexpr size_t kDeepestNesting = 64;

/// Null when `object` is no object or lacks the member.
const JsonValue* memberOf(const JsonValue& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

// A missing member arrives as null and is reported like one of the wrong type. The view points
// into the document.
std::string_view stringOf(const JsonValue* value, std::string_view what) {
    if (!value || !value->IsString()) throw LayoutError(fmt::format("\"{}\" must be a string", what));
    return {value->GetString(), value->GetStringLength()};
}

/// An absent array is an empty one.
JsonValue::ConstArray arrayOf(const JsonValue& object, const char* key) {
    // Static because the returned array refers to this value instead of copying it.
    static const JsonValue kEmpty(rapidjson::kArrayType);
    const JsonValue* value = memberOf(object, key);
    if (value && !value->IsArray()) throw LayoutError(fmt::format("\"{}\" must be an array", key));
    return (value ? *value : kEmpty).GetArray();
}

Size designSizeOf(const JsonValue& document) {
    const JsonValue* width = memberOf(document, "designWidth");
    const JsonValue* height = memberOf(document, "designHeight");
    // Both sides must be numbers. If one is missing, the other is ignored too and the director's
    // design size is used.
    const bool given = width && width->IsNumber() && height && height->IsNumber();
    const Size size = given ? Size(width->GetFloat(), height->GetFloat()) : Size{};
    if (!size.empty()) return size;
    spdlog::warn("Read design size error!");
    return Director::get().designSize();
}

// `PageView` and `ListView` take children through their own methods; other widgets use `addChild`.
void attach(Widget& parent, Widget* child) {
    if (auto* pages = dynamic_cast<PageView*>(&parent)) {
        pages->addPage(child);
    } else if (auto* list = dynamic_cast<ListView*>(&parent)) {
        list->pushBackItem(child);
    } else {
        parent.addChild(child);
    }
}

}  // namespace

/// A file's parsed content, and what the file was like when it was read.
struct LayoutReader::Parsed {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    rapidjson::Document document;
};

namespace {

void parseJson(rapidjson::Document& document, std::string_view json) {
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack
    // before `buildNode` gets to check the depth.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError()) {
        throw LayoutError(fmt::format("at byte {}: {}", document.GetErrorOffset(),
                                      rapidjson::GetParseError_En(document.GetParseError())));
    }
}

}  // namespace

/// The reading of one file.
class LayoutReader::Builder {
public:
    // `context_` holds a view of `path` and a reference to the reader, so both must outlive the
    // builder. Translation goes through the reader's virtual `translate`, which lets a subclass
    // step in.
    Builder(LayoutReader& reader, std::string_view path)
        : reader_(reader), context_{path, [&reader](std::string_view text) { return reader.translate(text); }} {}

    Widget* build(std::string_view json, Widget* root) {
        rapidjson::Document document;
        parseJson(document, json);
        return build(document, root);
    }

    Widget* build(const JsonValue& document, Widget* root) {
        // A widget may build its own layout meanwhile, of another version.
        struct VersionScope {
            int& slot;
            int outer;
            ~VersionScope() { slot = outer; }
        };
        // The version is worked out before the exchange, so a layout without one throws and leaves
        // the old value in place. After that the destructor restores the outer version, also when
        // an exception passes through.
        const VersionScope scope{reader_.layoutVersion_,
                                 std::exchange(reader_.layoutVersion_,
                                               getVersionInteger(stringOf(memberOf(document, "version"), "version")))};
        const JsonValue* tree = memberOf(document, "widgetTree");
        if (!tree) throw LayoutError("there is no \"widgetTree\"");
        // Sheets are loaded before any node is built, because `LayoutOptions::file` asks whether a
        // name is a known frame. Their paths are relative to the layout.
        for (const JsonValue& sheet : arrayOf(document, "textures")) {
            Director::get().spriteFrames().loadSheet(siblingPath(context_.layoutPath, stringOf(&sheet, "textures")));
        }
        return buildNode(*tree, root, {{}, designSizeOf(document)}, true);
    }

    /// The path of the widget that was being read.
    std::string place() const { return fmt::format("{}", fmt::join(trail_, "/")); }

private:
    // Builds one node and everything below it. `widget` is the caller's root or null, in which
    // case the class name decides what is made. A null result means the node was left out, which
    // is no error.
    Widget* buildNode(const JsonValue& node, Widget* widget, const Rect& parentBox, bool fillsParent) {
        static const JsonValue kNoOptions(rapidjson::kObjectType);
        const std::string_view className = stringOf(memberOf(node, "classname"), "classname");
        const JsonValue* given = memberOf(node, "options");
        LayoutOptions options(given ? *given : kNoOptions, context_);
        // Nodes without a name appear under their class name. An exception skips the `pop_back`
        // calls, so the trail still leads to the failing widget when `place` is called from the
        // catch block.
        trail_.emplace_back(options.string("name").value_or(className));
        if (trail_.size() > kDeepestNesting) throw LayoutError("the tree is too deep");

        if (!widget) widget = make(className);
        // A kind that this reader does not build is left out, and so is everything inside it.
        if (!widget) {
            trail_.pop_back();
            return nullptr;
        }
        // The root gets the design size and a page the bounds of its parent's container, but only
        // a `Layout` whose size is still zero. It happens before the properties are read, so their
        // effect comes on top.
        if (fillsParent && widget->size() == Size{} && dynamic_cast<Layout*>(widget)) widget->setSize(parentBox.size());
        // "Label" and "TextArea" build the same class by default; the name in the file is what
        // tells them apart.
        if (auto* label = dynamic_cast<Label*>(widget)) label->setWrap(className == "TextArea");
        readProperties(*widget, options, parentBox);
        // Read here so that `requireAllRead` knows the option, but applied after the children are
        // built. Only an explicit false has an effect; true or an absent option leaves the widget
        // as it is.
        const auto enabled = options.flag("enabled");
        options.requireAllRead();

        buildChildren(node, *widget);
        if (enabled == false) widget->setEnabled(false);
        trail_.pop_back();
        return widget;
    }

    /// All are built before any is attached, so that a broken file leaves the caller's widget empty.
    void buildChildren(const JsonValue& node, Widget& parent) {
        const bool arePages = dynamic_cast<PageView*>(&parent);
        std::vector<Widget*> children;
        for (const JsonValue& child : arrayOf(node, "children")) {
            if (Widget* built = buildNode(child, nullptr, parent.container().localBounds(), arePages)) {
                children.push_back(built);
            }
        }
        // Children attach their own children while they are being built, so `onWidgetAttached`
        // runs for the inner widgets before the widget that contains them. Siblings keep the order
        // of the file.
        for (Widget* child : children) {
            attach(parent, child);
            reader_.onWidgetAttached(*child);
        }
    }

    /// Null for a kind that the reader does not build.
    Widget* make(std::string_view className) const {
        // `classFor` may swap the name according to the version that `VersionScope` has set, so
        // this works only during a build.
        const auto maker = reader_.makers_.find(reader_.classFor(className, reader_.layoutVersion_));
        return maker == reader_.makers_.end() ? nullptr : maker->second();
    }

    LayoutReader& reader_;
    const LayoutOptions::Context context_;
    // The names from the root down to the current node; empty until the first node is entered.
    std::vector<std::string> trail_;
};

// Registering a name again replaces its maker. As this constructor runs before that of a subclass,
// the subclass can put its own classes under these names.
LayoutReader::LayoutReader() {
    registerClass<Layout>("Panel");
    registerClass<ImageView>("ImageView");
    registerClass<Button>("Button");
    registerClass<Button>("TextButton");
    registerClass<CheckBox>("CheckBox");
    registerClass<Label>("Label");
    registerClass<Label>("TextArea");
    registerClass<LabelAtlas>("LabelAtlas");
    registerClass<LabelBMFont>("LabelBMFont");
    registerClass<LoadingBar>("LoadingBar");
    registerClass<Slider>("Slider");
    registerClass<TextField>("TextField");
    registerClass<ScrollView>("ScrollView");
    registerClass<ScrollView>("DragPanel");
    registerClass<ListView>("ListView");
    registerClass<PageView>("PageView");
}

LayoutReader::~LayoutReader() = default;

int LayoutReader::getVersionInteger(std::string_view version) {
    if (version.size() < 7) return 0;
    int number = 0;
    for (const int weight : {1000, 100, 10, 1}) {
        const std::string_view part = version.substr(0, version.find('.'));
        int value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        number += weight * value;
        // The last part has no dot after it, so the step is capped at what remains.
        version.remove_prefix(std::min(part.size() + 1, version.size()));
    }
    return number;
}

Widget* LayoutReader::read(std::string_view path) {
    return buildFile(path, nullptr);
}

bool LayoutReader::readInto(Widget& root, std::string_view path) {
    return buildFile(path, &root) != nullptr;
}

Widget* LayoutReader::buildFile(std::string_view path, Widget* root) {
    // Holding a shared pointer keeps the document alive even if a widget under construction reads
    // the same file again and the cache entry is replaced.
    const std::shared_ptr<const Parsed> parsed = parsedFile(path);
    if (!parsed) return nullptr;
    // Declared outside the `try` so that the handler can still ask it for the place.
    Builder builder(*this, path);
    try {
        return builder.build(parsed->document, root);
    } catch (const LayoutError& error) {
        reportMissing("layout", fmt::format("{} [{}]: {}", path, builder.place(), error.what()));
        return nullptr;
    }
}

std::shared_ptr<const LayoutReader::Parsed> LayoutReader::parsedFile(std::string_view path) {
    const Files& files = Director::get().files();
    const std::string fullPath = files.fullPath(path);
    std::error_code failed;
    // Taken before the content is read. If the file changes in between, the older time is stored
    // and the next call parses it again.
    const auto written = std::filesystem::last_write_time(fullPath, failed);
    const auto size = failed ? 0 : std::filesystem::file_size(fullPath, failed);
    const auto known = parsed_.find(fullPath);
    // Without a time and size there is nothing to compare, so the cache is bypassed.
    if (!failed && known != parsed_.end() && known->second->written == written && known->second->size == size) {
        return known->second;
    }
    const auto json = files.read(path);
    if (!json) {
        spdlog::warn("read json file{} error!", path);
        return nullptr;
    }
    // Counts parses that fail as well, but not answers from the cache.
    ++filesParsed_;
    auto parsed = std::make_shared<Parsed>();
    try {
        parseJson(parsed->document, *json);
    } catch (const LayoutError& error) {
        reportMissing("layout", fmt::format("{} []: {}", path, error.what()));
        return nullptr;
    }
    // Content whose time or size could not be had is returned but not kept, since a later change
    // would go unnoticed.
    if (failed) return parsed;
    parsed->written = written;
    parsed->size = size;
    // Reached only after a successful parse, so a broken file is read and reported again on the
    // next call.
    parsed_.insert_or_assign(fullPath, parsed);
    return parsed;
}

Widget* LayoutReader::build(std::string_view json, std::string_view path, Widget* root) {
    Builder builder(*this, path);
    try {
        // The text is parsed inside the `try`, so a syntax error is reported like any other, with
        // an empty place. Neither the cache nor `filesParsed_` is involved.
        return builder.build(json, root);
    } catch (const LayoutError& error) {
        reportMissing("layout", fmt::format("{} [{}]: {}", path, builder.place(), error.what()));
        return nullptr;
    }
}

}  // namespace engine
