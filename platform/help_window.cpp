/*
 * Shows help pages from the program's resources in one shared window. HelpContext, the F1 shortcut
 * and the Contents and Index buttons lead to ShowContext, which turns the file name into a
 * resource folder, looks the context up in its list and only then changes the window. Links inside
 * a page are followed by the browser itself and leave the current context as it was. The
 * application's help file name is shared by the whole process and must be set before HelpContext
 * can find a page.
 */
#include "help_window.h"

#include "message_box.h"
#include "pascal_text.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <map>
#include <optional>

namespace {

// A help file's list must carry these two numbers, or the Contents and Index buttons end in the
// message about a missing topic.
constexpr int kContentsContext = 1000, kIndexContext = 1003;

std::string& HelpFileName()
{
    static std::string name;
    return name;
}

QString HelpFolder(const std::string& helpFile)
{
    // Backslashes are replaced because QFileInfo splits only at slashes here. "C:\APP\Guide.HLP"
    // gives ":/help/guide/"; only the last extension is cut.
    const QString base = QFileInfo(PathToQt(helpFile).replace('\\', '/')).completeBaseName().toLower();
    return QStringLiteral(":/help/%1/").arg(base);
}

// "<context> <page>" lines; nothing when the help file is missing.
std::optional<std::map<int, QString>> ReadContexts(const QString& folder)
{
    QFile list(folder + QStringLiteral("contexts"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    std::map<int, QString> pages;
    for (const QString& line : QString::fromLatin1(list.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.simplified().split(' ');
        bool isNumber = false;
        const int context = fields.value(0).toInt(&isNumber);
        // Lines of another form are skipped, and a context listed twice keeps its last page.
        if (isNumber && fields.size() == 2) pages[context] = fields[1];
    }
    return pages;
}

std::string UpperName(const std::string& helpFile)
{
    return UpperCase(PathFromQt(QFileInfo(PathToQt(helpFile).replace('\\', '/')).fileName()));
}

} // namespace

void SetApplicationHelpFile(const std::string& fileName) { HelpFileName() = fileName; }
const std::string& ApplicationHelpFile() { return HelpFileName(); }

bool HelpContext(int context) { return THelpWindow::Instance()->ShowContext(ApplicationHelpFile(), context); }

void SetHelpContext(QWidget* window, int context)
{
    // The shortcut is a child of the window and is destroyed with it.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [context] { HelpContext(context); });
}

THelpWindow* THelpWindow::Instance()
{
    static THelpWindow* window = nullptr;
    if (!window) {
        window = new THelpWindow;
        // The window can be deleted along with a dialog that owns it at the time. Clearing the
        // pointer makes the next call create a new window instead of using a dead one.
        QObject::connect(window, &QObject::destroyed, [] { window = nullptr; });
        // A window without a parent is gone before the application object.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [] { delete window; });
    }
    return window;
}

THelpWindow::THelpWindow()
{
    // A help window left open does not keep the application running after its other windows have
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(560, 480);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* index = new QPushButton(QStringLiteral("&Index"), this);
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    back->setEnabled(false);
    // The buttons stay in the help file shown last, which need not be the application's.
    connect(contents, &QPushButton::clicked, this, [this] { ShowContext(helpFile_, kContentsContext); });
    connect(index, &QPushButton::clicked, this, [this] { ShowContext(helpFile_, kIndexContext); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(browser_->documentTitle() + QStringLiteral(" - Help")); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(index);
    buttons->addWidget(back);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
}

void THelpWindow::StayUsableOverModalDialog()
{
    // A modal dialog blocks every window but its own, so help asked for in a dialog (F1)
    // belongs to that dialog while it is open; otherwise the window stands on its own.
    QWidget* owner = QApplication::activeModalWidget();
    // The window cannot own itself, so when it is the active modal widget it keeps the parent it
    // has.
    if (owner == this) owner = parentWidget();
    if (owner == parentWidget()) return;
    const QRect place = geometry();
    const bool shown = isVisible();
    // Changing the parent hides the window and can lose its position, hence the geometry saved
    // above. A window that was not visible gets back only its size.
    setParent(owner, Qt::Window);
    if (shown) setGeometry(place);
    else resize(place.size());
}

bool THelpWindow::ShowContext(const std::string& helpFile, int context)
{
    const QString folder = HelpFolder(helpFile);
    const auto pages = ReadContexts(folder);
    // Both failures return before any member changes, so the page, file and context shown earlier
    // stay in place.
    if (!pages) {
        MessageBox("Cannot find the help file " + UpperName(helpFile) + ".", "Help", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const auto page = pages->find(context);
    if (page == pages->end()) {
        MessageBox("The help file " + UpperName(helpFile) + " has no topic for context " + IntToStr(context) + ".",
                   "Help", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    helpFile_ = helpFile;
    context_ = context;
    browser_->setSearchPaths({folder});
    // The folder starts with ":/", so the address becomes, for example,
    // "qrc:/help/guide/intro.html".
    browser_->setSource(QUrl(QStringLiteral("qrc") + folder + page->second));
    // Must come before show(), since a change of parent leaves the window hidden.
    StayUsableOverModalDialog();
    show();
    raise();
    activateWindow();
    return true;
}
