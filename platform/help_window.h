#pragma once
// The program's help: help files are sets of pages among the program's resources
// (":/help/<name>/", the name of the file without its directory and extension, in lower
// case), with a "contexts" list that gives the page of each context number. One help window
// shows them; a missing help file or context is reported by that window in a message box.
#include <QWidget>
#include <string>

class QTextBrowser;

void SetApplicationHelpFile(const std::string& fileName);
const std::string& ApplicationHelpFile();

// Opens the application's help file at a context; false when the file or context is missing.
bool HelpContext(int context);
// F1 anywhere in the window opens the application's help file at the window's context.
void SetHelpContext(QWidget* window, int context);

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    // The window, created on first use.
    static THelpWindow* Instance();
    // Shows the page of a context of a help file; false (after a message box) when missing.
    bool ShowContext(const std::string& helpFile, int context);

    int CurrentContext() const { return context_; }
    const std::string& CurrentHelpFile() const { return helpFile_; }
    QTextBrowser* Browser() const { return browser_; }

private:
    THelpWindow();
    void StayUsableOverModalDialog();
    QTextBrowser* browser_ = nullptr;
    std::string helpFile_;
    int context_ = 0;
};
