#pragma once

#include <string>

#include "data/UnionUtil.h"
#include "data/records/Union.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

/// One of the alliance's texts, read first and typed into after Edit, with a count of its characters.
class InfoUnionEditDialog : public BaseDialog {
public:
    static constexpr int kMaxLength = 200;

    void prepareShow(const MemLoadUnionInfo& info);
    EditText* input() const { return input_; }

protected:
    struct Look {
        UnionRight right;
        const char* description;
        const char* success;
    };
    InfoUnionEditDialog(DialogKind kind, Look look);

    void bind() override;
    virtual std::string shownText() const = 0;
    virtual void save(const std::string& text) = 0;
    void saved();
    /// The text may be typed into and saved.
    void readyToType();

    MemLoadUnionInfo info_;

private:
    void startEditing();
    void refreshCount();

    Look look_;
    EditText* input_ = nullptr;
};

class ModifyUnionIntroDialog : public InfoUnionEditDialog {
public:
    ModifyUnionIntroDialog();

protected:
    std::string shownText() const override { return info_.intro; }
    void save(const std::string& text) override;
};

class ModifyUnionAnnounceDialog : public InfoUnionEditDialog {
public:
    ModifyUnionAnnounceDialog();

protected:
    std::string shownText() const override { return info_.announcement; }
    void save(const std::string& text) override;
};

/// Posts the alliance to the world chat with a text of the player's, which the next share offers again. The alliance
/// may then not be shared for a while, as its hall counts down.
class ShareUnionDialog : public InfoUnionEditDialog {
public:
    ShareUnionDialog();

protected:
    void bind() override;
    std::string shownText() const override;
    void save(const std::string& text) override;
};
