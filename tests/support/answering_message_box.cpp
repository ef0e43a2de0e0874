/*
 * Routes message boxes to this object's queue and record through a handler that captures it, so
 * the destructor replaces that handler before both go.
 */
#include "answering_message_box.h"

AnsweringMessageBox::AnsweringMessageBox(std::deque<int> answers) : answers_(std::move(answers))
{
    SetMessageBoxHandler([this](const MessageBoxRequest& request) {
        shown_.push_back(request);
        if (answers_.empty()) return int(IDOK);
        const int id = answers_.front();
        answers_.pop_front();
        return id;
    });
}

AnsweringMessageBox::~AnsweringMessageBox() { SetMessageBoxHandler({}); }
