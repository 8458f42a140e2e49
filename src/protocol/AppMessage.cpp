/*
 * Copies the type and action, so a message can outlive the text it was read from.
 */
#include "protocol/AppMessage.h"

AppMessage::AppMessage(std::string_view type, std::string_view action) : type_(type), action_(action) {}

AppMessage::~AppMessage() = default;
