#pragma once
// The state of the four keys the status bar shows: on when the lock is toggled on or the key
// is held down. Read from the X server's keyboard extension; where the display server reports
// nothing (Wayland, offscreen) every key reads off. Tests put their own reader in place.
#include <functional>

struct KeyStates {
    bool capsLock = false;
    bool numLock = false;
    bool insert = false;
    bool scrollLock = false;
    bool operator==(const KeyStates&) const = default;
};

using KeyStateReader = std::function<KeyStates()>;

// One reading of all four keys (two requests to the X server at most).
KeyStates ReadKeyStates();
// An empty reader restores the display server's.
void SetKeyStateReader(KeyStateReader reader);
