#pragma once
// The Caps Lock, Num Lock and Scroll Lock indicators of the X server's keyboard extension, as
// its notifications last reported them: only the first reading asks the server. Nothing when the
// program does not run on an X server.
#include "scrivora/controls/key_state.h"

#include <optional>

std::optional<KeyStates> ReadX11LockIndicators();
