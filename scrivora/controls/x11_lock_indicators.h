#pragma once
// The Caps Lock, Num Lock and Scroll Lock indicators of the X server's keyboard extension, in
// one request; nothing when the program does not run on an X server.
#include "scrivora/controls/key_state.h"

#include <optional>

std::optional<KeyStates> ReadX11LockIndicators();
