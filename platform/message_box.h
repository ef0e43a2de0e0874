#pragma once
// Modal message boxes with the Windows button and icon flags and results. Tests answer them
// through SetMessageBoxHandler instead of a person.
#include <functional>
#include <string>

enum MessageBoxFlags : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5,
    // Button sets of the class library's message dialogs that Windows' own boxes lack.
    MB_CANCELONLY = 0x7, MB_OKCANCELIGNORE = 0x8,
    MB_ICONHAND = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40,
    MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
};
enum MessageBoxResult : int {
    IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7,
};

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    unsigned flags = MB_OK;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Shows the box and returns the ID of the button pressed.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);
// The class library's ShowMessage: an OK box captioned with the application's title.
void ShowMessage(const std::string& text);
// An empty handler restores the real dialogs.
void SetMessageBoxHandler(MessageBoxHandler handler);
