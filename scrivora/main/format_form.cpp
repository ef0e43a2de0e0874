/*
 * Keeps a dialog's controls and a shared TDocSettings in step. Construction builds the window and
 * loads the sample fonts, so these can be read before the dialog is first shown. When the program
 * shows the dialog, showEvent runs FormActivate, which refills the margin lists and then copies
 * the fields into the controls. After that a user action goes through a small handler to its
 * field. A chosen font goes from the font dialog to a sample panel and from there to the fields.
 */
#include "format_form.h"

#include "doc_form.h"
#include "font_style_number.h"
#include "platform/explorer_button.h"
#include "platform/help_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <initializer_list>

TFormatFrm* FormatFrm = nullptr;

namespace {

enum Page { MarginsPage = 0, FontsPage = 1, ReservedPage = 2, HeaderPage = 3 };

constexpr int kHelpContext = 1006;

void Refill(QComboBox* box, std::initializer_list<const char*> items)
{
    // This loses the selection, so the caller has to select an item again after refilling.
    box->clear();
    for (const char* item : items) box->addItem(QString::fromLatin1(item));
}

void SelectIndex(QComboBox* box, std::int16_t index)
{
    // An index the list doesn't have shows a blank box: 4 fits the five items of TopBox but gives
    // -1 for the four of BottomBox. The field itself isn't changed.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

void CheckWhenOne(QCheckBox* box, std::int16_t field)
{
    if (field == 1) box->setChecked(true);
}

std::int16_t OneWhenChecked(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// A word list shows its words in the font the listing gives them.
void ShowListFont(QListWidget* list, const TFont& font)
{
    list->setFont(font.ToQFont());
    // A QFont carries no colour, so the text colour is set in a copy of the list's palette, which
    // is then given back.
    QPalette colors = list->palette();
    colors.setColor(QPalette::Text, ToQColor(font.Color()));
    list->setPalette(colors);
}

} // namespace

// Dereferences DocForm, so the main window has to exist before this constructor runs.
TFormatFrm::TFormatFrm() : TFormatFrm(*DocForm) {}

TFormatFrm::TFormatFrm(TDocSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    FontDialog1.Options = fdTrueTypeOnly | fdEffects | fdLimitSize;
    FontDialog1.MinFontSize = 8;
    FontDialog1.MaxFontSize = 14;
    // Has to come before FormCreate, which writes to sample panels that are null until the window
    // is built.
    BuildWindow();
    FillReservedWords();
    FormCreate();
}

void TFormatFrm::FormCreate()
{
    // Comes first because GiveGroupsBaseFace copies the name and size that this call puts in
    // BaseColor.
    LoadListingFonts();
    GiveGroupsBaseFace();
    ShowCommentStyle();
    ShowLineNumberStyle();
    ShowReservedStyle();
    ShowMessageStyle();
}

// The header, base and routine-name fonts as their fields describe them.
void TFormatFrm::LoadListingFonts()
{
    HeaderColor->Font.SetName(settings_.HName);
    HeaderColor->Font.SetSize(settings_.HSize);
    HeaderColor->Font.SetColor(settings_.HColor);
    ApplyStyleNumber(HeaderColor->Font, settings_.HStyle);
    BaseColor->Font.SetName(settings_.BName);
    BaseColor->Font.SetSize(settings_.BSize);
    BaseColor->Font.SetColor(settings_.BColor);
    ApplyStyleNumber(BaseColor->Font, settings_.BStyle);
    LoadProcFont();
}

// The four group samples take the base font's name and size and keep their own style.
void TFormatFrm::GiveGroupsBaseFace()
{
    for (TSamplePanel* panel : {ReserveColor, MessageColor, CommentColor, LineColor}) {
        panel->Font.SetName(BaseColor->Font.Name());
        panel->Font.SetSize(BaseColor->Font.Size());
    }
}

// Routine names are plain bold whatever BStyle says: an italic base font still gives bold, upright
// names. The values come from the fields, not from BaseColor, so the fields have to be up to date
// first.
void TFormatFrm::LoadProcFont()
{
    ProcColor->Font.SetName(settings_.BName);
    ProcColor->Font.SetSize(settings_.BSize);
    ProcColor->Font.SetColor(settings_.BColor);
    ProcColor->Font.SetStyle(fsBold);
}

void TFormatFrm::FormActivate()
{
    {
        // Without the blocker, leaving another page would emit currentChanged and run
        // TabbedNotebook1Click in the middle of the reload. The two lines after this block
        // therefore set the Margins page state by hand.
        const QSignalBlocker quiet(TabbedNotebook1);
        TabbedNotebook1->setCurrentIndex(MarginsPage);
    }
    SpeedButton1->setEnabled(false);
    BaseColor->setVisible(false);
    for (QComboBox* box : {TopBox, BottomBox, RightBox, LeftBox, IndentBox}) box->clear();
    LoadListingFonts();
    // The lists have to be filled before the fields are applied, since SelectIndex checks each
    // index against the item count.
    FillMarginLists();
    SetControlsFromFields();
    ShowCommentStyle();
    ShowLineNumberStyle();
    ShowReservedStyle();
    ShowMessageStyle();
}

// Fields hold an item's position, not its text, so a change of measure keeps the position and
// changes the size: Top 2 reads 1 in or 3 cm. Positions also differ between boxes: 1 is .75 in for
// TopBox but 1 in for BottomBox.
void TFormatFrm::FillMarginLists()
{
    if (settings_.Measure == 0) {
        Refill(TopBox, {".5 in", ".75 in", "1 in", "1.25 in", "1.5 in"});
        for (QComboBox* box : {BottomBox, RightBox, LeftBox})
            Refill(box, {".75 in", "1 in", "1.25 in", "1.5 in"});
        Refill(IndentBox, {".1 in", ".15 in", ".2 in"});
    } else {
        Refill(TopBox, {"2 cm", "2.5 cm", "3 cm", "3.5 cm", "4 cm"});
        for (QComboBox* box : {BottomBox, RightBox, LeftBox})
            Refill(box, {"2 cm", "2.5 cm", "3 cm", "3.5 cm"});
        Refill(IndentBox, {".25 cm", ".5 cm", ".75 cm"});
    }
}

// Nothing set here is written back to the fields: the handlers listen to activated and clicked,
// which Qt emits for user actions and not for setCurrentIndex or setChecked.
void TFormatFrm::SetControlsFromFields()
{
    const TDocSettings& s = settings_;
    const std::pair<QComboBox*, std::int16_t> boxes[] = {
        {TopBox, s.Top},       {BottomBox, s.Bottom}, {LeftBox, s.Left},   {RightBox, s.Right},
        {SpaceBox, s.Space},   {IndentBox, s.Indent}, {EqualBox, s.Equal}, {Line1A, s.Line1A},
        {Line1B, s.Line1B},    {Line1C, s.Line1C},    {Line3B, s.Line3B},  {Line3C, s.Line3C}};
    for (const auto& [box, field] : boxes) SelectIndex(box, field);

    QToolButton* const borders[] = {BorderButton1, BorderButton2, BorderButton3, BorderButton4};
    // Border is the button's position, so 2 checks BorderButton3, and the exclusive group releases
    // the one checked before. A value outside 0 to 3 leaves the choice as it was.
    if (s.Border >= 0 && s.Border <= 3) borders[s.Border]->setChecked(true);

    const std::pair<QCheckBox*, std::int16_t> checks[] = {
        {CheckBox2, s.Blocks}, {CheckBox5, s.LineNo}, {CheckBox1, s.Auto},   {CheckBox8, s.Path},
        {CheckBox3, s.Header}, {CheckBox4, s.Footer}, {CheckBox6, s.Spacer}, {CheckBox7, s.Begins},
        {CheckBox9, s.Lower},  {CheckBox10, s.Bold}};
    for (const auto& [box, field] : checks) CheckWhenOne(box, field);

    QRadioButton* const cases[] = {RadioButton1, RadioButton2, RadioButton3};
    if (s.Reserve >= 0 && s.Reserve <= 2) cases[s.Reserve]->setChecked(true);
}

void TFormatFrm::TabbedNotebook1Click()
{
    BaseColor->setVisible(false);
    SpeedButton1->setEnabled(false);
    switch (TabbedNotebook1->currentIndex()) {
    case FontsPage:
        BaseColor->setVisible(true);
        SpeedButton1->setEnabled(true);
        break;
    case HeaderPage:
        SpeedButton1->setEnabled(true);
        break;
    case ReservedPage:
        // Done on each visit to the page, so that a font or colour changed on the Fonts page shows
        // here.
        ShowListFont(DstList, ReserveColor->Font);
        ShowListFont(SrcList, BaseColor->Font);
        break;
    default:
        break;
    }
}

void TFormatFrm::SpeedButton1Click()
{
    const bool header = TabbedNotebook1->currentIndex() == HeaderPage;
    if (header)
        LoadChoice(FontDialog1.Font, settings_.HName, settings_.HSize, settings_.HColor,
                   settings_.HStyle);
    else
        LoadChoice(FontDialog1.Font, settings_.BName, settings_.BSize, settings_.BColor,
                   settings_.BStyle);
    // A cancelled dialog keeps the font loaded above, which is then stored again.
    FontDialog1.Execute(this);
    if (header)
        TakeHeaderFont();
    else if (TabbedNotebook1->currentIndex() == FontsPage)
        TakeBaseFont();
}

// The choice goes to the sample first and the fields are read back from it. StyleNumber narrows
// the style to 0 to 3: bold with italic is stored as 3, bold with underline as 0.
void TFormatFrm::TakeHeaderFont()
{
    AssignChoice(HeaderColor->Font, FontDialog1.Font);
    settings_.HName = HeaderColor->Font.Name();
    settings_.HSize = HeaderColor->Font.Size();
    settings_.HColor = HeaderColor->Font.Color();
    settings_.HStyle = StyleNumber(HeaderColor->Font.Style());
}

void TFormatFrm::TakeBaseFont()
{
    AssignChoice(BaseColor->Font, FontDialog1.Font);
    GiveGroupsBaseFace();
    settings_.BName = BaseColor->Font.Name();
    settings_.BSize = BaseColor->Font.Size();
    settings_.BColor = BaseColor->Font.Color();
    ShowLineNumberStyle();
    ShowReservedStyle();
    ShowCommentStyle();
    ShowMessageStyle();
    settings_.BStyle = StyleNumber(BaseColor->Font.Style());
    // Last, because it reads BName, BSize and BColor, which have just been stored.
    LoadProcFont();
}

void TFormatFrm::ExplorerButton3Click() { close(); }

void TFormatFrm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the user's page from jumping back to Margins.
    if (!event->spontaneous()) FormActivate();
}

void TFormatFrm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        HelpContext(kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Each simple handler stores its control's state in its field.
void TFormatFrm::TopBoxClick() { settings_.Top = std::int16_t(TopBox->currentIndex()); }
void TFormatFrm::BottomBoxClick() { settings_.Bottom = std::int16_t(BottomBox->currentIndex()); }
void TFormatFrm::LeftBoxClick() { settings_.Left = std::int16_t(LeftBox->currentIndex()); }
void TFormatFrm::RightBoxClick() { settings_.Right = std::int16_t(RightBox->currentIndex()); }
void TFormatFrm::SpaceBoxClick() { settings_.Space = std::int16_t(SpaceBox->currentIndex()); }
void TFormatFrm::IndentBoxClick() { settings_.Indent = std::int16_t(IndentBox->currentIndex()); }
void TFormatFrm::EqualBoxClick() { settings_.Equal = std::int16_t(EqualBox->currentIndex()); }
void TFormatFrm::Line1AClick() { settings_.Line1A = std::int16_t(Line1A->currentIndex()); }
void TFormatFrm::Line1BClick() { settings_.Line1B = std::int16_t(Line1B->currentIndex()); }
void TFormatFrm::Line1CClick() { settings_.Line1C = std::int16_t(Line1C->currentIndex()); }
void TFormatFrm::Line3BClick() { settings_.Line3B = std::int16_t(Line3B->currentIndex()); }
void TFormatFrm::Line3CClick() { settings_.Line3C = std::int16_t(Line3C->currentIndex()); }
void TFormatFrm::CheckBox1Click() { settings_.Auto = OneWhenChecked(CheckBox1); }
void TFormatFrm::CheckBox2Click() { settings_.Blocks = OneWhenChecked(CheckBox2); }
void TFormatFrm::CheckBox3Click() { settings_.Header = OneWhenChecked(CheckBox3); }
void TFormatFrm::CheckBox4Click() { settings_.Footer = OneWhenChecked(CheckBox4); }
void TFormatFrm::CheckBox5Click() { settings_.LineNo = OneWhenChecked(CheckBox5); }
void TFormatFrm::CheckBox6Click() { settings_.Spacer = OneWhenChecked(CheckBox6); }
void TFormatFrm::CheckBox7Click() { settings_.Begins = OneWhenChecked(CheckBox7); }
void TFormatFrm::CheckBox8Click() { settings_.Path = OneWhenChecked(CheckBox8); }
void TFormatFrm::CheckBox9Click() { settings_.Lower = OneWhenChecked(CheckBox9); }
void TFormatFrm::CheckBox10Click() { settings_.Bold = OneWhenChecked(CheckBox10); }
void TFormatFrm::BottomBorder1Click() { settings_.Border = 0; }
void TFormatFrm::BottomBorder2Click() { settings_.Border = 1; }
void TFormatFrm::BottomBorder3Click() { settings_.Border = 2; }
void TFormatFrm::BottomBorder4Click() { settings_.Border = 3; }

// All three radio buttons are connected to this handler, so it looks for the checked one. The
// numbers 0 to 2 are the positions SetControlsFromFields uses to check a button again.
void TFormatFrm::RadioButton1Click()
{
    if (RadioButton1->isChecked()) settings_.Reserve = 0;
    else if (RadioButton2->isChecked()) settings_.Reserve = 1;
    else if (RadioButton3->isChecked()) settings_.Reserve = 2;
}
