#pragma once
// The application object: an exception that no handler catches is shown in a message box with
// its message, and the program goes on with the next event.
#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};
