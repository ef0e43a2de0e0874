#include "open_dialog.h"

#include "pascal_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

namespace {

OpenDialogHandler& Handler()
{
    static OpenDialogHandler handler;
    return handler;
}

// "Delphi Project|*.dpr|Delphi Units|*.pas" becomes Qt's "Delphi Project (*.dpr)" list.
QStringList NameFilters(const std::string& filter)
{
    QStringList parts = TextToQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1].replace(QLatin1Char(';'), QLatin1Char(' ')));
    return filters;
}

// Qt's detail view starts its size, type and date columns narrower than what they show
// ("266...tes"); each column takes the width of its entries, and the dialog room for them.
void FitDetailColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>();
    if (!view) return;
    QHeaderView* header = view->header();
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    dialog.resize(std::max(dialog.sizeHint().width(), 760), dialog.sizeHint().height());
}

std::optional<std::string> RunRealDialog(const OpenDialogRequest& request, QWidget* parent)
{
    QFileDialog dialog(parent ? parent : QApplication::activeWindow(), TextToQt(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog matches the patterns without regard to letter case, as Windows did,
    // so PROJECT1.DPR shows under "*.dpr".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FitDetailColumns(dialog);
    dialog.setNameFilters(NameFilters(request.filter));
    dialog.setDefaultSuffix(TextToQt(request.defaultExt));
    if (!request.fileName.empty()) {
        const QFileInfo previous(PathToQt(request.fileName));
        dialog.setDirectory(previous.absolutePath());
        dialog.selectFile(previous.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return PathFromQt(dialog.selectedFiles().constFirst());
}

} // namespace

void SetOpenDialogHandler(OpenDialogHandler handler) { Handler() = std::move(handler); }

bool TOpenDialog::Execute(QWidget* parent)
{
    const OpenDialogRequest request{Title, Filter, DefaultExt, FileName};
    const auto chosen = Handler() ? Handler()(request) : RunRealDialog(request, parent);
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}
