#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "protocol/AppMessage.h"

/// Applies the messages of one type to the game's state. A handler is a table of functions, each of which says by its
/// parameter which reply or push it takes; a message without a function is left to whoever waits for it.
///
///     CityHandler::CityHandler() : BaseNetHandler("City", {onResourcesSynched, onCityRenamed}) {}
class BaseNetHandler {
public:
    struct Entry {
        template <class Message>
        Entry(void (*onMessage)(const Message&))
            : messageClass(typeid(Message)),
              apply([onMessage](const AppMessage& message) { onMessage(static_cast<const Message&>(message)); }) {}

        std::type_index messageClass;
        std::function<void(const AppMessage&)> apply;
    };

    BaseNetHandler(std::string_view type, std::initializer_list<Entry> entries) : type_(type) { add(entries); }

    std::string_view getType() const { return type_; }
    void dispatch(const AppMessage& message) const;

    /// For a table that is written in several files.
    void add(std::initializer_list<Entry> entries);

private:
    std::string_view type_;
    std::unordered_map<std::type_index, std::function<void(const AppMessage&)>> table_;
};
