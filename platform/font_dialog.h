#pragma once
// The font dialog: name, style, size and, with effects, underline, strike-out and colour.
// Tests answer it through SetFontDialogHandler instead of a person.
#include "platform/color.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

enum TFontDialogOption : unsigned {
    fdTrueTypeOnly = 0x1,  // scalable fonts only
    fdEffects = 0x2,       // offer underline, strike-out and colour
    fdLimitSize = 0x4,     // sizes from MinFontSize to MaxFontSize only
};

struct FontChoice {
    std::string name;
    int size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    TColor color = clBlack;
    bool operator==(const FontChoice&) const = default;
};

struct FontDialogRequest {
    FontChoice font;
    unsigned options = 0;
    int minSize = 0;
    int maxSize = 0;
};

// The chosen font, or nothing when the dialog was cancelled.
using FontDialogHandler = std::function<std::optional<FontChoice>(const FontDialogRequest&)>;

class TFontDialog {
public:
    FontChoice Font;
    unsigned Options = fdEffects;
    int MinFontSize = 0;
    int MaxFontSize = 0;

    // Font changes only when the user confirms; returns whether they did.
    bool Execute(QWidget* parent = nullptr);
};

// An empty handler restores the real dialog.
void SetFontDialogHandler(FontDialogHandler handler);
