#pragma once
// Shows the hourglass (busy) cursor for as long as the object lives.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

// A modal window that waits for the user during a long command must not sit under the
// hourglass: the arrow stands in for it for as long as the object lives. Without an
// hourglass up the cursor is left alone.
class ArrowWhileWaiting {
public:
    ArrowWhileWaiting();
    ~ArrowWhileWaiting();
    ArrowWhileWaiting(const ArrowWhileWaiting&) = delete;
    ArrowWhileWaiting& operator=(const ArrowWhileWaiting&) = delete;

private:
    bool busy_;
};
