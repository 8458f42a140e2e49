#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/StringMap.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Builds widget trees from layout files (see docs/layouts.md). A file that is missing or broken gives one log line
/// and no widgets. A node of a kind that the reader does not build is left out with its children. A subclass can choose
/// the classes, translate the texts and add to what is built.
class LayoutReader {
public:
    /// Knows the engine's own widget classes.
    LayoutReader();
    virtual ~LayoutReader();

    /// Makes `className` build a `T`, whose options are read as those of the engine widget that it derives from.
    template <std::derived_from<Widget> T>
    void registerClass(std::string className) {
        makers_[std::move(className)] = []() -> Widget* { return create<T>(); };
    }

    /// A new tree, or null. A file is read and parsed once for as long as it stays as it is, however many screens
    /// are built from it.
    Widget* read(std::string_view path);
    /// Applies the root's options to `root` and gives it the root's children.
    bool readInto(Widget& root, std::string_view path);
    /// The same two for a layout that is at hand as text; `path` names it in the log and places its pictures.
    Widget* parse(std::string_view json, std::string_view path) { return build(json, path, nullptr); }
    bool parseInto(Widget& root, std::string_view json, std::string_view path) { return build(json, path, &root); }
    /// How many times a layout file has been read and parsed.
    std::size_t filesParsed() const { return filesParsed_; }

    /// A layout's "version" a.b.c.d as the number a × 1000 + b × 100 + c × 10 + d; 0 for a text of fewer than seven
    /// characters. Layouts up to 249 are of the older generation.
    static int getVersionInteger(std::string_view version);

protected:
    /// Every text that a player will read passes through here.
    virtual std::string translate(std::string_view text) const { return std::string(text); }
    /// Called for each widget but the root, once it is complete and has its parent.
    virtual void onWidgetAttached(Widget&) {}
    /// The registered class that builds a `className` node of a layout of that version: by default the same. An
    /// unregistered name leaves the node out.
    virtual std::string_view classFor(std::string_view className, int /*version*/) const { return className; }
    /// The version of the layout being built, as `getVersionInteger` gives it.
    int layoutVersion() const { return layoutVersion_; }

private:
    class Builder;
    struct Parsed;

    Widget* build(std::string_view json, std::string_view path, Widget* root);
    Widget* buildFile(std::string_view path, Widget* root);
    /// The file's parsed content, from the last reading while the file has not changed since; null when it is
    /// missing or no JSON, which is reported.
    std::shared_ptr<const Parsed> parsedFile(std::string_view path);

    StringMap<Widget* (*)()> makers_;
    StringMap<std::shared_ptr<const Parsed>> parsed_;
    std::size_t filesParsed_ = 0;
    int layoutVersion_ = 0;
};

}  // namespace engine
