#pragma once
// Font styles as the settings file codes them: 0 regular, 1 bold, 2 italic, 3 bold and
// italic.
#include "platform/font_dialog.h"
#include "platform/graphics_objects.h"

#include <cstdint>
#include <string>

// Sets the style a number codes; any other number leaves the style as it is.
void ApplyStyleNumber(TFont& font, std::int16_t number);
void ApplyStyleNumber(FontChoice& font, std::int16_t number);
// 1, 2 or 3 for exactly bold, italic or both; 0 for anything else, underline included.
std::int16_t StyleNumber(TFontStyles style);

TFontStyles StylesOf(const FontChoice& font);
// The font dialog's font given by its fields; the style only where the number codes one.
void LoadChoice(FontChoice& font, const std::string& name, std::int16_t size, TColor color,
                std::int16_t style);
// A font takes everything the dialog chose.
void AssignChoice(TFont& font, const FontChoice& choice);
