#include "message_box.h"

#include "hourglass_cursor.h"
#include "pascal_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(unsigned flags)
{
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_CANCELONLY: return {{QMessageBox::Cancel, IDCANCEL}};
    case MB_OKCANCELIGNORE:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}, {QMessageBox::Ignore, IDIGNORE}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A box shown during a long command shows the arrow until it is answered.
int ShowRealBox(const MessageBoxRequest& request)
{
    const ArrowWhileWaiting arrow;
    QMessageBox box(IconOf(request.flags), TextToQt(request.caption), TextToQt(request.text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    const auto buttons = ButtonsOf(request.flags);
    for (const auto& [button, id] : buttons) box.addButton(button);
    const std::size_t defaultIndex = (request.flags >> 8) & 0xF;
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].first);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& [button, id] : buttons)
        if (button == pressed) return id;
    // Closing the box by its title bar answers Cancel where there is one.
    return (request.flags & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

} // namespace

int MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    const MessageBoxRequest request{text, caption, flags};
    return Handler() ? Handler()(request) : ShowRealBox(request);
}

void ShowMessage(const std::string& text)
{
    MessageBox(text, TextFromQt(QApplication::applicationName()), MB_OK);
}

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }
