#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Anything that a server has sent: a reply, a push, an HTTP answer or an error. It is filled once, on the thread that
/// received it, and only read from then on. Message.h has the forms in which the classes are declared.
class AppMessage {
public:
    virtual ~AppMessage();

    const std::string& getType() const { return type_; }
    const std::string& getAction() const { return action_; }

    /// This message as a `Message`, or nullptr. An error carries the type and action of the reply that it stands in
    /// for, so those two never justify a cast.
    template <class Message>
    const Message* as() const {
        return dynamic_cast<const Message*>(this);
    }

protected:
    AppMessage(std::string_view type, std::string_view action);
    AppMessage(const AppMessage&) = default;
    AppMessage& operator=(const AppMessage&) = default;

private:
    std::string type_;
    std::string action_;
};

using AppMessagePtr = std::shared_ptr<const AppMessage>;
