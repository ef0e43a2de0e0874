#pragma once
// The installer's full-screen main window: the gradient background with the application's
// name as a shadowed title, and the handler of the start message that runs the whole
// installation and then closes the window, which ends the program.
#include "platform/dde_client.h"
#include "setup_lists.h"

#include <QEvent>
#include <QWidget>
#include <string>

class QLabel;
class TfrmDirSelect;
class TfrmProgress;

class TfrmMain : public QWidget {
public:
    // The message the window posts itself when it is shown (the user message number 1 + 1024).
    static constexpr QEvent::Type WM_BEGIN_SETUP = static_cast<QEvent::Type>(1025);

    explicit TfrmMain(std::string mediumDir);
    // The dialogs are made after the main window; the start message needs them.
    void UseDialogs(TfrmDirSelect& frmDirSelect, TfrmProgress& frmProgress);

    SetupState state;            // the installation lists and switches
    std::string app_name;        // the value of Appname: title and program group
    TDdeClientConv DDEClientConv;

    QLabel* labShadow;
    QLabel* labDesc;
    QLabel* Label1;

    void fill_mainform();
    void start_setup();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::string mediumDir_;
    TfrmDirSelect* frmDirSelect_ = nullptr;
    TfrmProgress* frmProgress_ = nullptr;

    void FormShow();
    void show_app_title();
    void RunSetup();
    void PlaceLabels();
};
