/*
 * Checks the font substitutes and the font dialog, the latter in two ways. With a handler set,
 * Execute passes its request there and shows no window; without one it runs the real dialog, which
 * a timer callback then inspects, operates and accepts from inside its event loop. In both cases
 * the dialog's Font goes in as the starting choice and is replaced only when the answer is a
 * confirmation.
 */
#include "platform/classic_font.h"
#include "platform/font_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

} // namespace

TEST(FontSubstitutes, old_faces_are_drawn_with_metric_compatible_fonts)
{
    const struct {
        const char* family;
        const char* drawnWith;
    } cases[] = {{"MS Sans Serif", "Liberation Sans"},
                 {"Arial", "Liberation Sans"},
                 {"Courier New", "Liberation Mono"},
                 {"Times New Roman", "Liberation Serif"}};
    // QFontInfo tells which font was really matched, whereas QFont would repeat the family asked
    // for. The Liberation fonts must therefore be installed.
    for (const auto& c : cases)
        EXPECT_EQ(QFontInfo(ClassicFont(c.family, -11)).family().toStdString(), c.drawnWith)
            << c.family;
}

TEST(FontDialog, answer_replaces_font_and_cancel_keeps_it)
{
    TFontDialog dialog;
    dialog.Font = {"Arial", 10, false, false, false, false, clBlack};
    dialog.Options = fdTrueTypeOnly | fdLimitSize;
    dialog.MinFontSize = 8;
    dialog.MaxFontSize = 14;
    std::vector<FontDialogRequest> requests;
    const FontChoice chosen{"Courier New", 12, true, false, true, false, clRed};
    // The first request is answered with a font, the second with nullopt, which stands for Cancel.
    // Requests are copied so that they can be checked after both calls.
    SetFontDialogHandler([&](const FontDialogRequest& request) -> std::optional<FontChoice> {
        requests.push_back(request);
        if (requests.size() == 1) return chosen;
        return std::nullopt;
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font, chosen);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font, chosen);
    // The handler refers to local variables of this test and would also keep later tests from the
    // real dialog, so it is taken out before the test ends.
    SetFontDialogHandler({});
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].font.name, "Arial");
    EXPECT_EQ(requests[0].options, unsigned(fdTrueTypeOnly | fdLimitSize));
    // The second call starts from the font chosen in the first.
    EXPECT_EQ(requests[1].font, chosen);
}

TEST(FontDialog, real_dialog_offers_scalable_faces_limited_sizes_and_effects_with_a_sample)
{
    TFontDialog dialog;
    dialog.Font = {"Times New Roman", 10, false, true, false, false, clNavy};
    dialog.Options = fdTrueTypeOnly | fdEffects | fdLimitSize;
    dialog.MinFontSize = 8;
    dialog.MaxFontSize = 14;
    QStringList families, sizes;
    QFont sampleFont;
    QColor sampleColor;
    // Execute blocks until the dialog closes, so the work is queued beforehand and runs once the
    // dialog's event loop is going. The variables captured by reference outlive it, because
    // Execute returns only after accept().
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        // The lists are told apart by their order alone: faces, styles, sizes. Another list or
        // another order in the dialog breaks the indexes below.
        const auto lists = window->findChildren<QListWidget*>();
        ASSERT_EQ(lists.size(), 3);
        families = Texts(lists[0]);
        sizes = Texts(lists[2]);
        EXPECT_EQ(lists[0]->currentItem()->text(), "Times New Roman");
        EXPECT_EQ(lists[1]->currentItem()->text(), "Italic");
        // The last row is the largest size allowed, 14, while the dialog opened at 10.
        lists[2]->setCurrentRow(lists[2]->count() - 1);
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (box->text() == "&Underline") box->setChecked(true);
        QLabel* sample = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == "AaBbYyZz") sample = label;
        ASSERT_NE(sample, nullptr);
        // Taken before accept(), since the window and its label need not exist once Execute has
        // returned.
        sampleFont = sample->font();
        sampleColor = sample->palette().color(QPalette::WindowText);
        window->accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(sizes, QStringList({"8", "9", "10", "11", "12", "13", "14"}));
    for (const char* classic : {"Arial", "Courier New", "Times New Roman"})
        EXPECT_TRUE(families.contains(classic)) << classic;
    // MS Sans Serif is not a scalable face, so fdTrueTypeOnly keeps it out even though it can be
    // drawn with a substitute.
    EXPECT_FALSE(families.contains("MS Sans Serif"));
    // Size and underline come from the callback, while face, italic and colour are carried over
    // from the starting font.
    EXPECT_EQ(dialog.Font, (FontChoice{"Times New Roman", 14, false, true, true, false, clNavy}));
    // The sample shows the choice as it stands, before it is confirmed.
    EXPECT_EQ(sampleFont.family(), "Times New Roman");
    EXPECT_EQ(sampleFont.pointSize(), 14);
    EXPECT_TRUE(sampleFont.italic());
    EXPECT_FALSE(sampleFont.bold());
    EXPECT_TRUE(sampleFont.underline());
    EXPECT_EQ(sampleColor, ToQColor(clNavy));
}

TEST(FontDialog, real_dialog_keeps_a_colour_its_list_lacks_when_confirmed)
{
    TFontDialog dialog;
    // A colour outside the dialog's list has no row to select; accepting without touching anything
    // must not swap it for a listed one.
    dialog.Font = {"Arial", 10, false, false, false, false, TColor(0x00123456)};
    dialog.Options = fdTrueTypeOnly | fdEffects | fdLimitSize;
    dialog.MinFontSize = 8;
    dialog.MaxFontSize = 14;
    QTimer::singleShot(0, [] {
        if (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            window->accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font.color, TColor(0x00123456));
}
