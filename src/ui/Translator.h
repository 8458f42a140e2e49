#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/GameNode.h"
#include "engine/scene/Node.h"

/// Asks the translation service for the texts of messages, by their ids, for the views that show them (chat rows, a
/// mail's text). It keeps what came back, so that a second request is answered at once. An answer whose "retCode" is
/// not 0, or none within the time-out, is a failure: the text stays as it was and may be asked for again. It hears
/// answers while it is on stage, so a view adds it as a child.
class Translator : public GameNode<engine::Node> {
public:
    /// The translation, or nothing when it failed.
    using Answer = std::function<void(const std::string& id, const std::optional<std::string>& translation)>;

    static constexpr float kPatienceSeconds = 20;

    explicit Translator(Answer answer);

    void request(const std::string& id, const std::string& text);
    bool isWaiting(const std::string& id) const { return waiting_.contains(id); }
    /// Null until a translation has come.
    const std::string* translation(const std::string& id) const;

private:
    void fail(const std::string& id);

    Answer answer_;
    std::map<std::string, std::string> translations_;
    std::map<std::string, bool> waiting_;
};
