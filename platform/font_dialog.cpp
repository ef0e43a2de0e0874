#include "font_dialog.h"

#include "pascal_text.h"
#include "standard_colors.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

FontDialogHandler& Handler()
{
    static FontDialogHandler handler;
    return handler;
}

// The TrueType faces of the old system keep their names; fontconfig draws them with its
// metric-compatible substitutes.
constexpr std::array<const char*, 3> kClassicTrueTypeFamilies{"Arial", "Courier New",
                                                              "Times New Roman"};

const char* const kStyleNames[4] = {"Regular", "Italic", "Bold", "Bold Italic"};

QStringList FamiliesFor(unsigned options, const QString& current)
{
    QStringList families;
    for (const char* classic : kClassicTrueTypeFamilies) families << QString::fromLatin1(classic);
    for (const QString& family : QFontDatabase::families()) {
        if ((options & fdTrueTypeOnly) && !QFontDatabase::isSmoothlyScalable(family)) continue;
        if (!QFontDatabase::isPrivateFamily(family)) families << family;
    }
    if (!current.isEmpty()) families << current;
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    return families;
}

class FontDialogWindow : public QDialog {
public:
    FontDialogWindow(const FontDialogRequest& request, QWidget* parent) : QDialog(parent)
    {
        setWindowTitle("Font");
        const QString current = TextToQt(request.font.name);
        auto* grid = new QGridLayout;
        families_ = AddList(grid, 0, "&Font:", FamiliesFor(request.options, current));
        styles_ = AddList(grid, 1, "Font st&yle:", StyleNames());
        sizes_ = AddList(grid, 2, "&Size:", SizesFor(request));
        SelectText(families_, current);
        styles_->setCurrentRow((request.font.bold ? 2 : 0) + (request.font.italic ? 1 : 0));
        SelectText(sizes_, QString::number(request.font.size));

        auto* effects = new QGroupBox("Effects");
        auto* effectsLayout = new QVBoxLayout(effects);
        strikeOut_ = new QCheckBox("Stri&keout");
        underline_ = new QCheckBox("&Underline");
        colors_ = new QComboBox;
        strikeOut_->setChecked(request.font.strikeOut);
        underline_->setChecked(request.font.underline);
        for (const StandardColor& color : kStandardColors) {
            QPixmap swatch(24, 12);
            swatch.fill(ToQColor(color.value));
            colors_->addItem(QIcon(swatch), color.name);
        }
        // A colour the list lacks stays selected as no item, and so stays the font's colour.
        colors_->setCurrentIndex(-1);
        for (std::size_t i = 0; i < kStandardColors.size(); ++i)
            if (kStandardColors[i].value == request.font.color) colors_->setCurrentIndex(int(i));
        auto* colorLabel = new QLabel("&Color:");
        colorLabel->setBuddy(colors_);
        effectsLayout->addWidget(strikeOut_);
        effectsLayout->addWidget(underline_);
        effectsLayout->addWidget(colorLabel);
        effectsLayout->addWidget(colors_);
        effects_ = request.options & fdEffects;
        effects->setVisible(effects_);
        grid->addWidget(effects, 2, 0);

        auto* sampleBox = new QGroupBox("Sample");
        auto* sampleLayout = new QVBoxLayout(sampleBox);
        sample_ = new QLabel("AaBbYyZz");
        sample_->setAlignment(Qt::AlignCenter);
        sample_->setMinimumHeight(48);
        sampleLayout->addWidget(sample_);
        grid->addWidget(sampleBox, 2, 1, 1, 2, Qt::AlignTop);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addWidget(buttons);
        chosen_ = request.font;
        ShowSample();
        for (QListWidget* list : {families_, styles_, sizes_})
            connect(list, &QListWidget::currentRowChanged, this, &FontDialogWindow::ShowSample);
        for (QCheckBox* box : {strikeOut_, underline_})
            connect(box, &QCheckBox::toggled, this, &FontDialogWindow::ShowSample);
        connect(colors_, &QComboBox::currentIndexChanged, this, &FontDialogWindow::ShowSample);
    }

    FontChoice Chosen() const
    {
        FontChoice font = chosen_;
        if (families_->currentItem()) font.name = TextFromQt(families_->currentItem()->text());
        if (sizes_->currentItem()) font.size = sizes_->currentItem()->text().toInt();
        const int style = std::max(0, styles_->currentRow());
        font.bold = style >= 2;
        font.italic = style % 2 == 1;
        if (effects_) {
            font.underline = underline_->isChecked();
            font.strikeOut = strikeOut_->isChecked();
            if (colors_->currentIndex() >= 0) font.color = kStandardColors[colors_->currentIndex()].value;
        }
        return font;
    }

private:
    // The sample text in the font as it stands in the dialog.
    void ShowSample()
    {
        const FontChoice font = Chosen();
        QFont face(TextToQt(font.name));
        face.setPointSize(font.size);
        face.setBold(font.bold);
        face.setItalic(font.italic);
        face.setUnderline(font.underline);
        face.setStrikeOut(font.strikeOut);
        sample_->setFont(face);
        QPalette colors = sample_->palette();
        colors.setColor(QPalette::WindowText, ToQColor(font.color));
        sample_->setPalette(colors);
    }

    static QStringList StyleNames()
    {
        QStringList names;
        for (const char* name : kStyleNames) names << name;
        return names;
    }

    static QStringList SizesFor(const FontDialogRequest& request)
    {
        const bool limited = request.options & fdLimitSize;
        const int first = limited ? std::max(1, request.minSize) : 8;
        const int last = limited ? std::max(first, request.maxSize) : 72;
        QStringList sizes;
        for (int size = first; size <= last; ++size) sizes << QString::number(size);
        return sizes;
    }

    static QListWidget* AddList(QGridLayout* grid, int column, const char* caption,
                                const QStringList& items)
    {
        auto* list = new QListWidget;
        list->addItems(items);
        auto* label = new QLabel(caption);
        label->setBuddy(list);
        grid->addWidget(label, 0, column);
        grid->addWidget(list, 1, column);
        return list;
    }

    static void SelectText(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchFixedString);
        if (!found.isEmpty()) list->setCurrentItem(found.first());
    }

    FontChoice chosen_;
    bool effects_ = false;
    QListWidget* families_;
    QListWidget* styles_;
    QListWidget* sizes_;
    QCheckBox* strikeOut_;
    QCheckBox* underline_;
    QComboBox* colors_;
    QLabel* sample_;
};

std::optional<FontChoice> RunRealDialog(const FontDialogRequest& request, QWidget* parent)
{
    FontDialogWindow window(request, parent ? parent : QApplication::activeWindow());
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.Chosen();
}

} // namespace

bool TFontDialog::Execute(QWidget* parent)
{
    const FontDialogRequest request{Font, Options, MinFontSize, MaxFontSize};
    const std::optional<FontChoice> chosen =
        Handler() ? Handler()(request) : RunRealDialog(request, parent);
    if (!chosen) return false;
    Font = *chosen;
    return true;
}

void SetFontDialogHandler(FontDialogHandler handler) { Handler() = std::move(handler); }
