#pragma once
// Answers every message box of one test with queued button IDs (IDOK when the queue is
// empty) and records what was shown.
#include "platform/message_box.h"

#include <deque>
#include <vector>

class AnsweringMessageBox {
public:
    explicit AnsweringMessageBox(std::deque<int> answers = {});
    ~AnsweringMessageBox();
    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    void Answer(int id) { answers_.push_back(id); }

private:
    std::deque<int> answers_;
    std::vector<MessageBoxRequest> shown_;
};
