#pragma once
// A control's hint: a text of at most 255 characters, shown as the control's tool tip while its
// ShowHint is set.
#include <string>
#include <string_view>

class QWidget;

class TControlHint {
public:
    const std::string& Hint() const { return hint_; }
    void SetHint(QWidget& control, std::string_view hint);
    bool ShowHint() const { return show_; }
    void SetShowHint(QWidget& control, bool show);

private:
    void Apply(QWidget& control) const;

    std::string hint_;
    bool show_ = false;
};
