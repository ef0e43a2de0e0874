#pragma once
// The state of the four keys the status bar shows: on when the lock is toggled on or the key
// is held down. Keys held down, and the Insert toggle, come from the key events the program
// receives; the locks are those the X server's keyboard extension last reported, and where the
// display server reports none (Wayland, offscreen) they read off. Tests put their own reader in place.
#include <functional>

struct KeyStates {
    bool capsLock = false;
    bool numLock = false;
    bool insert = false;
    bool scrollLock = false;
    bool operator==(const KeyStates&) const = default;
};

using KeyStateReader = std::function<KeyStates()>;

// Starts noting the keys held down in the program's windows (once; later calls do nothing).
void WatchHeldKeys();
// One reading of all four keys; it asks the display server nothing, so it costs next to nothing.
KeyStates ReadKeyStates();
// An empty reader restores the display server's.
void SetKeyStateReader(KeyStateReader reader);
