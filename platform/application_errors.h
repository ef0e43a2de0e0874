#pragma once
// An exception nobody handles is shown in a message box and the program goes on. Qt's event
// loop must not be left by an exception, so every command run from a Qt signal or event goes
// through CallShowingExceptions.
#include <exception>
#include <functional>

// Shows the message of the exception, captioned with the application's title.
void ShowException(const std::exception& error);
// Runs the command; an exception it throws is shown. False when one was.
bool CallShowingExceptions(const std::function<void()>& command);
