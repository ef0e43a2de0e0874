// The four style groups of the Format dialog's Fonts page and the colour table they share.
#include "format_form.h"

#include "font_style_number.h"
#include "platform/explorer_button.h"
#include "scrivora/controls/color_combo_box.h"

#include <array>

namespace {

// Item i of a colour box is colour i here.
constexpr std::array<TColor, 16> kIndexColors{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

} // namespace

// An index outside the table, which only a settings file edited by hand can hold, gives
// black, the colour of the boxes' first item.
TColor TFormatFrm::ColorFromIndex(std::int16_t index)
{
    if (index < 0 || index >= std::int16_t(kIndexColors.size())) return clBlack;
    return kIndexColors[std::size_t(index)];
}

TFormatFrm::StyleGroup TFormatFrm::CommentGroup()
{
    return {Comment1, Comment2, CommentColorBox, CommentColor, settings_.CStyle, settings_.CColor};
}

TFormatFrm::StyleGroup TFormatFrm::ReservedGroup()
{
    return {Reserve1, Reserve2, ReserveColorBox, ReserveColor, settings_.RStyle, settings_.RColor};
}

TFormatFrm::StyleGroup TFormatFrm::MessageGroup()
{
    return {Message1, Message2, MessageColorBox, MessageColor, settings_.MStyle, settings_.MColor};
}

TFormatFrm::StyleGroup TFormatFrm::LineNumberGroup()
{
    return {Line1, Line2, LineColorBox, LineColor, settings_.LStyle, settings_.LColor};
}

// The group's style comes from its two buttons and its colour from its colour box.
void TFormatFrm::StyleChanged(const StyleGroup& group)
{
    const std::int16_t number =
        std::int16_t((group.bold->Down() ? 1 : 0) + (group.italic->Down() ? 2 : 0));
    ApplyStyleNumber(group.panel->Font, number);
    group.style = number;
    group.color = std::int16_t(group.colorBox->ItemIndex());
    group.panel->Font.SetColor(ColorFromIndex(group.color));
}

// Sets the buttons, the sample and the colour box from the fields; a style number that codes
// no style leaves buttons and style as they are. The box shows the colour the sample shows, so
// a later Bold or Italic click, which stores the box's colour, keeps the stored one.
void TFormatFrm::ShowStyle(const StyleGroup& group)
{
    if (group.style >= 0 && group.style <= 3) {
        group.bold->SetDown(group.style & 1);
        group.italic->SetDown(group.style & 2);
        ApplyStyleNumber(group.panel->Font, group.style);
    }
    const TColor color = ColorFromIndex(group.color);
    group.panel->Font.SetColor(color);
    group.colorBox->SetSelectedColor(color);
}

void TFormatFrm::ReserveColorBoxChange() { ReservedStyleChanged(); }
void TFormatFrm::CommentColorBoxClick() { CommentStyleChanged(); }
void TFormatFrm::MessageColorBoxClick() { MessageStyleChanged(); }
void TFormatFrm::LineColorBoxClick() { LineNumberStyleChanged(); }
void TFormatFrm::Reserve1Click() { ReservedStyleChanged(); }
void TFormatFrm::Reserve2Click() { ReservedStyleChanged(); }
void TFormatFrm::Comment1Click() { CommentStyleChanged(); }
void TFormatFrm::Comment2Click() { CommentStyleChanged(); }
void TFormatFrm::Message1Click() { MessageStyleChanged(); }
void TFormatFrm::Message2Click() { MessageStyleChanged(); }
void TFormatFrm::Line1Click() { LineNumberStyleChanged(); }
void TFormatFrm::Line2Click() { LineNumberStyleChanged(); }
