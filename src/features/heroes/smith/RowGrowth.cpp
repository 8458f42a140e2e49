/*
 * Remembers where parts of a row were laid out and later moves or stretches them from those
 * records, so follow and stretch must run before the grow that should affect their parts.
 */
#include "features/heroes/smith/RowGrowth.h"

void RowGrowth::follow(engine::Widget& root, std::span<const Share> parts) {
    for (const auto& [path, share] : parts) {
        if (engine::Widget* widget = root.childByPath(path)) followers_.push_back({widget, widget->position(), share});
    }
}

void RowGrowth::stretch(engine::Widget& root, std::string_view path) {
    if (engine::Widget* widget = root.childByPath(path)) stretchers_.push_back({widget, widget->contentSize()});
}

void RowGrowth::grow(float height) const {
    for (const Stretcher& part : stretchers_)
        part.widget->setContentSize({part.laidOut.width, part.laidOut.height + height});
    for (const Follower& part : followers_) {
        // A part laid out at y 10 with share 0.5 goes to 30 for a height of 40.
        part.widget->setPosition({part.laidOut.x, part.laidOut.y + part.share * height});
    }
}
