/*
 * Builds the format dialog over a TDocSettings object, drives its controls as a user would, and
 * compares the settings fields, the sample panels and the word lists with expected values. The
 * form keeps working on the settings object it was given: a pick or click writes to it, and a test
 * that changes it afterwards calls FormActivate to have the controls loaded again. Fonts reach the
 * form through a replaceable dialog handler, so no real dialog opens. Tests that need the font
 * button go to a page where it is enabled before they click it.
 */
#include "scrivora/main/format_form.h"

#include "platform/explorer_button.h"
#include "scrivora/controls/color_combo_box.h"

#include "platform/string_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// A user's pick in a drop-down list.
void Pick(QComboBox* box, int index)
{
    // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so the
    // signal is sent by hand. The index comes first so that a handler reading the box finds the
    // new entry.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

std::vector<std::string> Items(const QComboBox* box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
    return items;
}

std::vector<std::string> Words(const QListWidget* list)
{
    std::vector<std::string> words;
    for (int i = 0; i < list->count(); ++i) words.push_back(list->item(i)->text().toStdString());
    return words;
}

// Walks the rows instead of asking for selectedItems(), so the words come out in list order
// however they were selected.
std::vector<std::string> SelectedWords(const QListWidget* list)
{
    std::vector<std::string> words;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) words.push_back(list->item(i)->text().toStdString());
    return words;
}

void ShowPage(TFormatFrm& form, int page)
{
    // As a click on the tab: the page changes first, then the handler runs.
    form.TabbedNotebook1->setCurrentIndex(page);
}

// The text a control shows, or nothing for a control without a caption.
QString CaptionOf(QWidget* widget)
{
    // Check boxes, radio buttons and tool buttons all derive from QAbstractButton, so this one
    // cast covers them.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    if (auto* box = qobject_cast<QComboBox*>(widget)) return box->currentText();
    return {};
}
} // namespace

TEST(FormatForm, captions_fit_their_controls_on_every_page)
{
    TDocSettings settings;
    // Index 3 names an entry in these three lists in either measure; in inches it is 1.25 in for
    // Top and 1.5 in for the other two.
    settings.Top = settings.Bottom = settings.Right = 3;
    TFormatFrm form(settings);
    // The form has to be on screen: isVisible() is false for the children of a hidden window, and
    // the loop below would then skip every widget and check nothing.
    form.show();
    // Empty when the variable is not set, and then no pictures are written. Otherwise page 0 is
    // saved as format_tab_0.png in that directory, and so on.
    const QString shots = qEnvironmentVariable("SCRIVA_SCREENSHOT_DIR");
    for (int page = 0; page < form.TabbedNotebook1->count(); ++page) {
        ShowPage(form, page);
        // Lets pending show and layout events run, so the sizes read below are those of the page
        // just opened.
        QApplication::processEvents();
        QList<QWidget*> widgets = form.TabbedNotebook1->currentWidget()->findChildren<QWidget*>();
        // These three are added by hand for each page; the visibility check below drops them where
        // they are hidden.
        widgets << form.SpeedButton1 << form.ExplorerButton3 << form.BaseColor;
        for (QWidget* widget : widgets) {
            const QString caption = CaptionOf(widget);
            if (!widget->isVisible() || caption.isEmpty()) continue;
            // A widget with no minimum size of its own returns -1 by -1 here, which any real size
            // satisfies.
            const QSize wanted = widget->minimumSizeHint();
            EXPECT_GE(widget->width(), wanted.width()) << "page " << page << ": " << caption.toStdString();
            EXPECT_GE(widget->height(), wanted.height()) << "page " << page << ": " << caption.toStdString();
        }
        if (!shots.isEmpty())
            form.grab().save(QDir(shots).filePath(QString("format_tab_%1.png").arg(page)));
    }
}

namespace {

// One row of the table below: an action on the form and the field it has to change. The member
// pointer lets a single loop read and write a different field for each row, and the label names
// the row when it fails.
struct FieldCase {
    const char* label;
    std::function<void(TFormatFrm&)> action;
    std::int16_t TDocSettings::*field;
    std::int16_t value;
};

} // namespace

// Gives each row a new form and settings object, so no row sees what another left behind. The
// field is read straight after the action, with no closing or confirming step between.
TEST(FormatForm, each_control_writes_its_field_at_once)
{
    using S = TDocSettings;
    // Lists store the position of the entry, and button groups the position of the button, from 0.
    // Style buttons add up: the first counts 1 and the second 2, so Comment1 and Comment2 together
    // give 3. RadioButton1 and BorderButton1 are reached by way of another button because they are
    // the ones checked in a new form, where a click on them would switch nothing.
    const std::vector<FieldCase> cases = {
        {"TopBox", [](TFormatFrm& f) { Pick(f.TopBox, 4); }, &S::Top, 4},
        {"BottomBox", [](TFormatFrm& f) { Pick(f.BottomBox, 2); }, &S::Bottom, 2},
        {"LeftBox", [](TFormatFrm& f) { Pick(f.LeftBox, 3); }, &S::Left, 3},
        {"RightBox", [](TFormatFrm& f) { Pick(f.RightBox, 1); }, &S::Right, 1},
        {"SpaceBox", [](TFormatFrm& f) { Pick(f.SpaceBox, 2); }, &S::Space, 2},
        {"IndentBox", [](TFormatFrm& f) { Pick(f.IndentBox, 2); }, &S::Indent, 2},
        {"EqualBox", [](TFormatFrm& f) { Pick(f.EqualBox, 4); }, &S::Equal, 4},
        {"CheckBox2 on", [](TFormatFrm& f) { f.CheckBox2->click(); }, &S::Blocks, 1},
        {"CheckBox5 on", [](TFormatFrm& f) { f.CheckBox5->click(); }, &S::LineNo, 1},
        {"CheckBox6 on", [](TFormatFrm& f) { f.CheckBox6->click(); }, &S::Spacer, 1},
        {"CheckBox7 on", [](TFormatFrm& f) { f.CheckBox7->click(); }, &S::Begins, 1},
        {"CheckBox1 on", [](TFormatFrm& f) { f.CheckBox1->click(); }, &S::Auto, 1},
        {"CheckBox9 on", [](TFormatFrm& f) { f.CheckBox9->click(); }, &S::Lower, 1},
        {"CheckBox10 on", [](TFormatFrm& f) { f.CheckBox10->click(); }, &S::Bold, 1},
        {"CheckBox10 on and off", [](TFormatFrm& f) { f.CheckBox10->click(); f.CheckBox10->click(); },
         &S::Bold, 0},
        {"Reserve1 down", [](TFormatFrm& f) { f.Reserve1->click(); }, &S::RStyle, 1},
        {"Reserve2 down", [](TFormatFrm& f) { f.Reserve2->click(); }, &S::RStyle, 2},
        {"Comment1 and Comment2 down",
         [](TFormatFrm& f) { f.Comment1->click(); f.Comment2->click(); }, &S::CStyle, 3},
        {"Comment2 down and up again",
         [](TFormatFrm& f) { f.Comment2->click(); f.Comment2->click(); }, &S::CStyle, 0},
        {"Message2 down", [](TFormatFrm& f) { f.Message2->click(); }, &S::MStyle, 2},
        {"Line1 down", [](TFormatFrm& f) { f.Line1->click(); }, &S::LStyle, 1},
        {"ReserveColorBox Navy", [](TFormatFrm& f) { Pick(f.ReserveColorBox, 4); }, &S::RColor, 4},
        {"CommentColorBox Red", [](TFormatFrm& f) { Pick(f.CommentColorBox, 9); }, &S::CColor, 9},
        {"MessageColorBox White", [](TFormatFrm& f) { Pick(f.MessageColorBox, 15); }, &S::MColor, 15},
        {"LineColorBox Green", [](TFormatFrm& f) { Pick(f.LineColorBox, 2); }, &S::LColor, 2},
        {"RadioButton2", [](TFormatFrm& f) { f.RadioButton2->click(); }, &S::Reserve, 1},
        {"RadioButton3", [](TFormatFrm& f) { f.RadioButton3->click(); }, &S::Reserve, 2},
        {"RadioButton1 after 3",
         [](TFormatFrm& f) { f.RadioButton3->click(); f.RadioButton1->click(); }, &S::Reserve, 0},
        {"Line1A", [](TFormatFrm& f) { Pick(f.Line1A, 3); }, &S::Line1A, 3},
        {"Line1B", [](TFormatFrm& f) { Pick(f.Line1B, 1); }, &S::Line1B, 1},
        {"Line1C", [](TFormatFrm& f) { Pick(f.Line1C, 2); }, &S::Line1C, 2},
        {"Line3B", [](TFormatFrm& f) { Pick(f.Line3B, 3); }, &S::Line3B, 3},
        {"Line3C", [](TFormatFrm& f) { Pick(f.Line3C, 4); }, &S::Line3C, 4},
        {"BorderButton2", [](TFormatFrm& f) { f.BorderButton2->click(); }, &S::Border, 1},
        {"BorderButton3", [](TFormatFrm& f) { f.BorderButton3->click(); }, &S::Border, 2},
        {"BorderButton4", [](TFormatFrm& f) { f.BorderButton4->click(); }, &S::Border, 3},
        {"BorderButton1 after 4",
         [](TFormatFrm& f) { f.BorderButton4->click(); f.BorderButton1->click(); }, &S::Border, 0},
        {"CheckBox3 on", [](TFormatFrm& f) { f.CheckBox3->click(); }, &S::Header, 1},
        {"CheckBox4 on", [](TFormatFrm& f) { f.CheckBox4->click(); }, &S::Footer, 1},
        {"CheckBox8 on", [](TFormatFrm& f) { f.CheckBox8->click(); }, &S::Path, 1},
    };
    for (const FieldCase& c : cases) {
        TDocSettings settings;
        settings.RStyle = settings.CStyle = 0;
        settings.Top = settings.Bottom = settings.Right = 0;
        // No row expects -7, so a field that was not written fails, even where the expected value
        // is 0. This line follows the zeros above because it must win when the row's field is one
        // of them.
        settings.*c.field = -7;
        TFormatFrm form(settings);
        // Loads the controls from the fields, as a showing does, so the action starts from a
        // loaded form.
        form.FormActivate();
        c.action(form);
        EXPECT_EQ(settings.*c.field, c.value) << c.label;
    }
}

namespace {

struct ExpectedFont {
    const char* name;
    int size;
    TFontStyles style;
    TColor color;
};

// The style is compared as a whole set of flags, so an unexpected underline fails as surely as a
// missing bold.
void ExpectFont(const TSamplePanel* panel, const ExpectedFont& expected, const char* label)
{
    EXPECT_EQ(panel->Font.Name(), expected.name) << label;
    EXPECT_EQ(panel->Font.Size(), expected.size) << label;
    EXPECT_EQ(panel->Font.Style(), expected.style) << label;
    EXPECT_EQ(panel->Font.Color(), expected.color) << label;
}

// Gives the font groups different styles and colours, so a panel that took its neighbour's values
// would be noticed. Style numbers run from 0 to 3: 1 is bold, 2 italic, 3 both. BColor and HColor
// hold colour values, while the other colours are indexes: 4 is navy, 9 red, 2 green and 15 white.
TDocSettings ListingFontSettings()
{
    TDocSettings settings;
    settings.BName = "Times New Roman";
    settings.BSize = 11;
    settings.BStyle = 2;
    settings.BColor = clTeal;
    settings.HName = "Courier New";
    settings.HSize = 9;
    settings.HStyle = 3;
    settings.HColor = clMaroon;
    settings.RStyle = 1;
    settings.RColor = 4;
    settings.CStyle = 2;
    settings.CColor = 9;
    settings.MStyle = 3;
    settings.MColor = 2;
    settings.LStyle = 0;
    settings.LColor = 15;
    return settings;
}

// Answers the font dialog once: the chosen font, or nothing for Cancel.
class AnsweringFontDialog {
public:
    explicit AnsweringFontDialog(std::optional<FontChoice> answer)
    {
        // The handler keeps a pointer to this object but its own copy of the answer. The object
        // must therefore stay where it is for as long as the handler is installed.
        SetFontDialogHandler([this, answer](const FontDialogRequest& request) {
            // Recorded before answering, so a test can see which font and limits the form opened
            // the dialog with, even when the answer is Cancel.
            requests.push_back(request);
            return answer;
        });
    }
    // Takes the handler away together with the object, since a later request would otherwise write
    // to a destroyed vector.
    ~AnsweringFontDialog() { SetFontDialogHandler({}); }
    std::vector<FontDialogRequest> requests;
};

} // namespace

// No FormActivate here: the constructor alone must fill the panels. ProcColor takes the base name,
// size and colour but is bold in place of the base italic. The four style groups take the base
// name and size, with their own style and colour.
TEST(FormatForm, sample_panels_take_listing_fonts_from_fields_at_creation)
{
    TDocSettings settings = ListingFontSettings();
    TFormatFrm form(settings);
    ExpectFont(form.BaseColor, {"Times New Roman", 11, fsItalic, clTeal}, "BaseColor");
    ExpectFont(form.HeaderColor, {"Courier New", 9, fsBold | fsItalic, clMaroon}, "HeaderColor");
    ExpectFont(form.ProcColor, {"Times New Roman", 11, fsBold, clTeal}, "ProcColor");
    ExpectFont(form.ReserveColor, {"Times New Roman", 11, fsBold, clNavy}, "ReserveColor");
    ExpectFont(form.CommentColor, {"Times New Roman", 11, fsItalic, clRed}, "CommentColor");
    ExpectFont(form.MessageColor, {"Times New Roman", 11, fsBold | fsItalic, clGreen}, "MessageColor");
    ExpectFont(form.LineColor, {"Times New Roman", 11, 0, clWhite}, "LineColor");
}

TEST(FormatForm, base_font_from_dialog_reaches_every_sample_and_field)
{
    TDocSettings settings = ListingFontSettings();
    TFormatFrm form(settings);
    form.FormActivate();
    // The font button edits the base font on page 1 and the header font on page 3, so the page has
    // to be set before the click.
    ShowPage(form, 1);
    ASSERT_TRUE(form.SpeedButton1->isEnabled());
    FontChoice chosen{"Courier New", 12, true, false, true, false, clBlue};
    AnsweringFontDialog dialog(chosen);
    form.SpeedButton1->click();

    ASSERT_EQ(dialog.requests.size(), 1u);
    const FontDialogRequest& request = dialog.requests[0];
    // The dialog opens on the stored base font: BStyle 2 comes out as the italic flag alone.
    EXPECT_EQ(request.font, (FontChoice{"Times New Roman", 11, false, true, false, false, clTeal}));
    EXPECT_EQ(request.options, unsigned(fdTrueTypeOnly | fdEffects | fdLimitSize));
    // The limits go with fdLimitSize above; they offer sizes from 8 to 14.
    EXPECT_EQ(request.minSize, 8);
    EXPECT_EQ(request.maxSize, 14);

    // The sample takes the choice whole, underline included, while the field beside it has room
    // for just the four style numbers.
    ExpectFont(form.BaseColor, {"Courier New", 12, fsBold | fsUnderline, clBlue}, "BaseColor");
    EXPECT_EQ(settings.BName, "Courier New");
    EXPECT_EQ(settings.BSize, 12);
    EXPECT_EQ(settings.BStyle, 0);  // bold with underline is no style number
    EXPECT_EQ(settings.BColor, clBlue);
    // The dependent samples follow the new name and size at once. ProcColor follows the colour as
    // well; the others keep the style and colour of their own fields.
    ExpectFont(form.ProcColor, {"Courier New", 12, fsBold, clBlue}, "ProcColor");
    ExpectFont(form.ReserveColor, {"Courier New", 12, fsBold, clNavy}, "ReserveColor");
    ExpectFont(form.CommentColor, {"Courier New", 12, fsItalic, clRed}, "CommentColor");
    ExpectFont(form.MessageColor, {"Courier New", 12, fsBold | fsItalic, clGreen}, "MessageColor");
    ExpectFont(form.LineColor, {"Courier New", 12, 0, clWhite}, "LineColor");
    // The header font had this name before the click, so the size is the telling check: 9 rather
    // than the chosen 12.
    EXPECT_EQ(form.HeaderColor->Font.Name(), "Courier New");
    EXPECT_EQ(settings.HSize, 9);

    // Showing the form again rebuilds the sample from the fields. BStyle is 0 by now, so bold and
    // underline are gone while name, size and colour stay.
    form.FormActivate();
    ExpectFont(form.BaseColor, {"Courier New", 12, 0, clBlue}, "BaseColor at the next showing");
}

// On page 3 the same button opens on the header font and writes to the H fields. The base name and
// the base sample at the end must be as they were.
TEST(FormatForm, header_font_from_dialog_writes_header_fields_only)
{
    TDocSettings settings = ListingFontSettings();
    TFormatFrm form(settings);
    form.FormActivate();
    ShowPage(form, 3);
    AnsweringFontDialog dialog(FontChoice{"Arial", 14, false, true, false, false, clPurple});
    form.SpeedButton1->click();
    // at(0) throws when the click asked for no dialog, so the test fails there instead of reading
    // past an empty vector.
    EXPECT_EQ(dialog.requests.at(0).font,
              (FontChoice{"Courier New", 9, true, true, false, false, clMaroon}));
    ExpectFont(form.HeaderColor, {"Arial", 14, fsItalic, clPurple}, "HeaderColor");
    EXPECT_EQ(settings.HName, "Arial");
    EXPECT_EQ(settings.HSize, 14);
    EXPECT_EQ(settings.HStyle, 2);
    EXPECT_EQ(settings.HColor, clPurple);
    EXPECT_EQ(settings.BName, "Times New Roman");
    ExpectFont(form.BaseColor, {"Times New Roman", 11, fsItalic, clTeal}, "BaseColor");
}

TEST(FormatForm, cancelled_font_dialog_stores_the_same_values_and_resets_the_sample)
{
    TDocSettings settings = ListingFontSettings();
    TFormatFrm form(settings);
    form.FormActivate();
    ShowPage(form, 1);
    {
        // Makes sample and field differ: the sample shows bold with underline while BStyle holds
        // 0. The inner block ends this answer before the cancelling one is installed.
        AnsweringFontDialog chooses(FontChoice{"Arial", 10, true, false, true, false, clBlack});
        form.SpeedButton1->click();
    }
    // Needed for the last check to mean anything: had the sample been plain already, its reset
    // after Cancel could not be seen.
    ASSERT_EQ(form.BaseColor->Font.Style(), fsBold | fsUnderline);
    // Copied after the first choice, so the fields are compared with Arial 10 and not with the
    // listing fonts the test began with.
    const TDocSettings before = settings;
    AnsweringFontDialog cancels(std::nullopt);
    form.SpeedButton1->click();
    EXPECT_EQ(settings.BName, before.BName);
    EXPECT_EQ(settings.BSize, before.BSize);
    EXPECT_EQ(settings.BStyle, before.BStyle);
    EXPECT_EQ(settings.BColor, before.BColor);
    // The sample shows what the fields describe: bold with underline has no style number.
    ExpectFont(form.BaseColor, {"Arial", 10, 0, clBlack}, "BaseColor after cancel");
}

// The field keeps at most 30 characters of a name. The sample holds the full name until the next
// showing, which reads the field and so gets the cut one.
TEST(FormatForm, long_font_name_is_stored_cut_while_the_sample_keeps_it_whole)
{
    TDocSettings settings;
    TFormatFrm form(settings);
    form.FormActivate();
    ShowPage(form, 3);
    const std::string name31 = "Liberation Sans Narrow Condense";
    // The name must be exactly one character over the limit; the stored form then ends in
    // "Condens".
    ASSERT_EQ(name31.size(), 31u);
    AnsweringFontDialog dialog(FontChoice{name31, 10, false, false, false, false, clBlack});
    form.SpeedButton1->click();
    EXPECT_EQ(settings.HName, name31.substr(0, 30));
    EXPECT_EQ(form.HeaderColor->Font.Name(), name31);
    form.FormActivate();
    EXPECT_EQ(form.HeaderColor->Font.Name(), name31.substr(0, 30));
}

// Measure 0 gives inches, and both 1 and the unlisted code 7 give centimetres. TopBox has one
// entry more than the other margin boxes, so the same index can name different margins: in inches,
// 0 is .5 in at the top and .75 in elsewhere.
TEST(FormatForm, margin_lists_follow_the_measure_at_each_showing)
{
    using Texts = std::vector<std::string>;
    struct Case {
        std::int16_t measure;
        Texts top, others, indent;
    };
    const Case cases[] = {
        {0, {".5 in", ".75 in", "1 in", "1.25 in", "1.5 in"}, {".75 in", "1 in", "1.25 in", "1.5 in"},
         {".1 in", ".15 in", ".2 in"}},
        {1, {"2 cm", "2.5 cm", "3 cm", "3.5 cm", "4 cm"}, {"2 cm", "2.5 cm", "3 cm", "3.5 cm"},
         {".25 cm", ".5 cm", ".75 cm"}},
        {7, {"2 cm", "2.5 cm", "3 cm", "3.5 cm", "4 cm"}, {"2 cm", "2.5 cm", "3 cm", "3.5 cm"},
         {".25 cm", ".5 cm", ".75 cm"}},
    };
    TDocSettings settings;
    TFormatFrm form(settings);
    // One form goes through all cases, so each showing has to replace the entries; lists that were
    // merely added to would grow and fail from the second case on.
    for (const Case& c : cases) {
        settings.Measure = c.measure;
        form.FormActivate();
        EXPECT_EQ(Items(form.TopBox), c.top) << c.measure;
        for (QComboBox* box : {form.BottomBox, form.LeftBox, form.RightBox})
            EXPECT_EQ(Items(box), c.others) << c.measure;
        EXPECT_EQ(Items(form.IndentBox), c.indent) << c.measure;
    }
}

// The fields store positions, not lengths, and a change of measure converts nothing: position 0
// reads 2 cm in one list and .5 in in the other.
TEST(FormatForm, stored_index_names_the_entry_at_its_position_in_either_measure)
{
    TDocSettings settings;
    settings.Measure = 1;
    settings.Top = 0;
    TFormatFrm form(settings);
    form.FormActivate();
    EXPECT_EQ(form.TopBox->currentText().toStdString(), "2 cm");
    settings.Measure = 0;
    form.FormActivate();
    EXPECT_EQ(form.TopBox->currentText().toStdString(), ".5 in");
    EXPECT_EQ(settings.Top, 0);
}

// Top 5 and Bottom 4 are the first positions past the end of their lists, which have five and four
// entries. Right -1 tries the other side.
TEST(FormatForm, index_outside_a_list_shows_no_entry_and_keeps_the_field)
{
    TDocSettings settings;
    settings.Top = 5;
    settings.Bottom = 4;
    settings.Right = -1;
    settings.Space = 3;
    settings.Equal = 300;
    settings.Line3C = 5;
    TFormatFrm form(settings);
    form.FormActivate();
    for (QComboBox* box : {form.TopBox, form.BottomBox, form.RightBox, form.SpaceBox,
                           form.EqualBox, form.Line3C})
        EXPECT_EQ(box->currentIndex(), -1);
    // Refilling a list and clearing its choice must not write -1 back, or merely opening the
    // dialog would change the document settings.
    EXPECT_EQ(settings.Top, 5);
    EXPECT_EQ(settings.Bottom, 4);
    EXPECT_EQ(settings.Equal, 300);
}

// A code that fits no control leaves the controls as they stand, here in the state of a new form:
// box off, first button of the group checked. The field keeps its odd value.
TEST(FormatForm, switches_codes_outside_their_range_change_no_control)
{
    TDocSettings settings;
    settings.Blocks = 2;
    settings.Border = 7;
    settings.Reserve = 5;
    TFormatFrm form(settings);
    form.FormActivate();
    EXPECT_FALSE(form.CheckBox2->isChecked());
    EXPECT_TRUE(form.BorderButton1->isChecked());
    EXPECT_TRUE(form.RadioButton1->isChecked());
    EXPECT_EQ(settings.Blocks, 2);

    // The same form then gets valid codes, which shows that the unchanged controls above do react
    // when the code is in range. Border 2 is the third button, counted from 0.
    settings.Border = 2;
    settings.Reserve = 1;
    settings.LineNo = 1;
    form.FormActivate();
    EXPECT_TRUE(form.BorderButton3->isChecked());
    EXPECT_FALSE(form.BorderButton1->isChecked());
    EXPECT_TRUE(form.RadioButton2->isChecked());
    EXPECT_TRUE(form.CheckBox5->isChecked());
}

TEST(FormatForm, colour_index_gives_the_colour_of_the_same_colour_box_item)
{
    // Red sits in the lowest byte and blue in the highest: index 4 is 0x800000, navy, and index 9
    // is 0x0000FF, red. The order must match the entries of the colour boxes, since the stored
    // index is used for both.
    const TColor expected[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                 0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    TDocSettings settings;
    TFormatFrm form(settings);
    for (std::int16_t i = 0; i < 16; ++i) {
        EXPECT_EQ(TFormatFrm::ColorFromIndex(i), expected[i]) << i;
        // A pick recolours the sample at once, so function, sample and box are compared for the
        // same index.
        Pick(form.LineColorBox, i);
        EXPECT_EQ(form.LineColor->Font.Color(), expected[i]) << i;
        EXPECT_EQ(form.LineColorBox->SelectedColor(), expected[i]) << i;
    }
    // Tries the neighbours of the range 0 to 15 and the largest value the field type can hold;
    // they give black instead of a read outside the table.
    for (std::int16_t outside : {std::int16_t(-1), std::int16_t(16), std::int16_t(32767)})
        EXPECT_EQ(TFormatFrm::ColorFromIndex(outside), clBlack) << outside;
}

TEST(FormatForm, showing_sets_style_buttons_from_fields_without_running_handlers)
{
    TDocSettings settings;
    settings.RStyle = 0;
    settings.CStyle = 1;
    settings.CColor = 9;
    TFormatFrm form(settings);
    form.FormActivate();
    EXPECT_TRUE(form.Comment1->Down());
    EXPECT_FALSE(form.Comment2->Down());
    EXPECT_FALSE(form.Reserve1->Down());
    EXPECT_FALSE(form.Reserve2->Down());
    EXPECT_EQ(form.CommentColor->Font.Color(), clRed);
    EXPECT_EQ(form.CommentColorBox->currentText().toStdString(), "Red");
    // Loading presses buttons and sets the colour box from code. A handler set off by that could
    // store a half-loaded state, so the field must still hold 9.
    EXPECT_EQ(settings.CColor, 9);
}

// The colours read at start show in the colour boxes from the dialog's creation on, so
// pressing only Bold or Italic in a group keeps the group's colour.
TEST(FormatForm, style_click_after_a_restart_keeps_the_stored_colour)
{
    using S = TDocSettings;
    // Box and button are reached through functions because a new form is made for each group, so
    // the widgets do not exist yet when the table is built.
    struct Group {
        const char* label;
        std::int16_t S::*color;
        std::function<TColorComboBox*(TFormatFrm&)> box;
        std::function<void(TFormatFrm&)> press;
    };
    const Group groups[] = {
        {"reserved", &S::RColor, [](TFormatFrm& f) { return f.ReserveColorBox; }, [](TFormatFrm& f) { f.Reserve1->click(); }},
        {"comments", &S::CColor, [](TFormatFrm& f) { return f.CommentColorBox; }, [](TFormatFrm& f) { f.Comment2->click(); }},
        {"messages", &S::MColor, [](TFormatFrm& f) { return f.MessageColorBox; }, [](TFormatFrm& f) { f.Message1->click(); }},
        {"line_numbers", &S::LColor, [](TFormatFrm& f) { return f.LineColorBox; }, [](TFormatFrm& f) { f.Line2->click(); }},
    };
    // Runs the groups once on a form that was just created and once after FormActivate, since the
    // boxes must show the stored colour in both states.
    for (const bool shown : {false, true}) {
        for (const Group& group : groups) {
            SCOPED_TRACE(std::string(group.label) + (shown ? " after showing" : " after creation"));
            TDocSettings settings;
            // Index 12 is blue. It is not the first entry, so a box left on its first entry would
            // show another name.
            settings.*group.color = 12;
            TFormatFrm form(settings);
            if (shown) form.FormActivate();
            EXPECT_EQ(group.box(form)->currentText().toStdString(), "Blue");
            group.press(form);
            EXPECT_EQ(settings.*group.color, 12);
        }
    }
}

// Style and colour are handled apart: a style number outside 0 to 3 is passed over, but the colour
// of the same group is still applied.
TEST(FormatForm, style_number_outside_range_keeps_buttons_and_style_but_applies_colour)
{
    TDocSettings settings;
    settings.MStyle = 3;
    TFormatFrm form(settings);
    // Puts both buttons down from style 3, so the next showing has a state to keep that differs
    // from a form with no style set.
    form.FormActivate();
    settings.MStyle = 7;
    settings.MColor = 12;
    form.FormActivate();
    EXPECT_TRUE(form.Message1->Down());
    EXPECT_TRUE(form.Message2->Down());
    EXPECT_EQ(form.MessageColor->Font.Style(), fsBold | fsItalic);
    EXPECT_EQ(form.MessageColor->Font.Color(), clBlue);
    // No table entry has index 99, so the sample falls back to black.
    settings.MColor = 99;
    form.FormActivate();
    EXPECT_EQ(form.MessageColor->Font.Color(), clBlack);
}

TEST(FormatForm, tabs_enable_font_button_and_show_base_sample_where_they_apply)
{
    TDocSettings settings = ListingFontSettings();
    TFormatFrm form(settings);
    form.FormActivate();
    struct Case {
        int page;
        bool fontEnabled, baseShown;
    };
    // The order makes each step a real change of page. FormActivate leaves page 0 open, and
    // setCurrentIndex to the open page emits no signal, so page 0 has to come last.
    for (const Case& c : {Case{1, true, true}, Case{3, true, false}, Case{2, false, false},
                          Case{0, false, false}}) {
        ShowPage(form, c.page);
        EXPECT_EQ(form.SpeedButton1->isEnabled(), c.fontEnabled) << c.page;
        // The form is not shown in this test, so isVisible() would be false throughout;
        // isVisibleTo tells whether the panel would show along with the form.
        EXPECT_EQ(form.BaseColor->isVisibleTo(&form), c.baseShown) << c.page;
    }
    ShowPage(form, 2);
    // DstList takes the look of the reserved words: the base font name, bold from RStyle 1 and
    // navy from RColor 4.
    EXPECT_EQ(form.DstList->font().family().toStdString(), "Times New Roman");
    EXPECT_TRUE(form.DstList->font().bold());
    EXPECT_EQ(form.DstList->palette().color(QPalette::Text), ToQColor(clNavy));
    EXPECT_TRUE(form.SrcList->font().italic());

    // Leaves page 1, where the font button is on, and shows the form again: it must come back to
    // page 0 with the button off and the base sample hidden.
    ShowPage(form, 1);
    form.FormActivate();
    EXPECT_EQ(form.TabbedNotebook1->currentIndex(), 0);
    EXPECT_FALSE(form.SpeedButton1->isEnabled());
    EXPECT_FALSE(form.BaseColor->isVisibleTo(&form));
}

TEST(FormatForm, reserved_word_list_starts_with_the_78_words_in_windows_order)
{
    TDocSettings settings;
    TFormatFrm form(settings);
    const std::vector<std::string> words = Words(form.DstList);
    ASSERT_EQ(words.size(), 78u);
    EXPECT_EQ(words.front(), "absolute");
    EXPECT_EQ(words.back(), "xor");
    const auto end = std::find(words.begin(), words.end(), "end");
    // Stops the test before the two checks below would read beyond the end of the vector.
    ASSERT_NE(end, words.end());
    EXPECT_EQ(*(end + 1), "end.");
    EXPECT_EQ(*(end + 2), "end;");
    // Checks the whole order with CompareText, the case-blind comparison, beyond the few words
    // looked at above.
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end(),
                               [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }));
    EXPECT_EQ(form.SrcList->count(), 0);
    // A move button is enabled just while the list it takes words from has some; SrcList starts
    // empty.
    EXPECT_FALSE(form.IncludeBtn->isEnabled());
    EXPECT_FALSE(form.IncAllBtn->isEnabled());
    EXPECT_TRUE(form.ExcludeBtn->isEnabled());
    EXPECT_TRUE(form.ExAllBtn->isEnabled());
}

// After a move the selection goes to the row of the topmost moved word, or to the last word when
// that row no longer exists, so repeated clicks walk through the list.
TEST(FormatForm, excluding_a_word_moves_it_and_selects_the_word_now_in_its_place)
{
    TDocSettings settings;
    TFormatFrm form(settings);
    const int beginRow = form.DstList->row(form.DstList->findItems("begin", Qt::MatchExactly).at(0));
    form.DstList->item(beginRow)->setSelected(true);
    form.ExcludeBtn->click();
    EXPECT_EQ(Words(form.SrcList), std::vector<std::string>{"begin"});
    EXPECT_EQ(form.DstList->count(), 77);
    EXPECT_EQ(SelectedWords(form.DstList), std::vector<std::string>{"case"});
    EXPECT_TRUE(form.IncludeBtn->isEnabled());
    EXPECT_TRUE(form.IncAllBtn->isEnabled());

    // The last move left "case" selected; without this it would be moved along with the next two
    // words.
    form.DstList->clearSelection();
    form.DstList->item(form.DstList->count() - 1)->setSelected(true);  // "xor"
    form.DstList->item(0)->setSelected(true);                          // "absolute"
    form.ExcludeBtn->click();
    // Moved words are put in at their sorted place, not at the end: "absolute" lands before
    // "begin", which was there already.
    EXPECT_EQ(Words(form.SrcList), (std::vector<std::string>{"absolute", "begin", "xor"}));
    EXPECT_EQ(SelectedWords(form.DstList), std::vector<std::string>{"abstract"});

    form.DstList->clearSelection();
    form.DstList->item(form.DstList->count() - 1)->setSelected(true);  // "write", the last
    form.ExcludeBtn->click();
    // Nothing follows the word that was removed, so the selection steps back to the new last one.
    EXPECT_EQ(SelectedWords(form.DstList), std::vector<std::string>{"with"});
}

TEST(FormatForm, including_with_nothing_selected_moves_nothing_and_selects_first_word)
{
    TDocSettings settings;
    TFormatFrm form(settings);
    for (const char* word : {"var", "and"})
        form.DstList->findItems(word, Qt::MatchExactly).at(0)->setSelected(true);
    form.ExcludeBtn->click();
    // Leaves SrcList with words but no selection, the case under test, whatever the move before
    // had selected.
    form.SrcList->clearSelection();
    form.IncludeBtn->click();
    EXPECT_EQ(Words(form.SrcList), (std::vector<std::string>{"and", "var"}));
    EXPECT_EQ(SelectedWords(form.SrcList), std::vector<std::string>{"and"});

    form.IncludeBtn->click();  // "and" is selected now
    EXPECT_EQ(Words(form.SrcList), std::vector<std::string>{"var"});
    EXPECT_EQ(form.DstList->findItems("and", Qt::MatchExactly).size(), 1);
    // 78 words less the two excluded, plus the one that came back.
    EXPECT_EQ(form.DstList->count(), 77);
}

// Moves the full list out and back again. The count of 78 on both sides shows that no word is lost
// or doubled, and the buttons change over with the list that has been emptied.
TEST(FormatForm, moving_all_words_empties_a_list_and_disables_its_buttons)
{
    TDocSettings settings;
    TFormatFrm form(settings);
    form.ExAllBtn->click();
    EXPECT_EQ(form.DstList->count(), 0);
    EXPECT_EQ(form.SrcList->count(), 78);
    EXPECT_TRUE(form.DstList->selectedItems().isEmpty());
    EXPECT_FALSE(form.ExcludeBtn->isEnabled());
    EXPECT_FALSE(form.ExAllBtn->isEnabled());
    EXPECT_TRUE(form.IncludeBtn->isEnabled());

    form.IncAllBtn->click();
    EXPECT_EQ(form.DstList->count(), 78);
    EXPECT_EQ(form.SrcList->count(), 0);
    EXPECT_FALSE(form.IncludeBtn->isEnabled());
    EXPECT_FALSE(form.IncAllBtn->isEnabled());
    EXPECT_TRUE(form.ExAllBtn->isEnabled());
}
