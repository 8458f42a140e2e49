/*
 * Files functions under the message class they take, the first for a class staying, and dispatches
 * by exact class.
 */
#include "net/BaseNetHandler.h"

void BaseNetHandler::add(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) table_.emplace(entry.messageClass, entry.apply);
}

void BaseNetHandler::dispatch(const AppMessage& message) const {
    if (const auto found = table_.find(typeid(message)); found != table_.end()) found->second(message);
}
