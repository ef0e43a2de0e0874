/*
 * Hands out the registered host, or one shared default that lives as long as the program when none
 * is registered.
 */
#include "preview_host.h"

namespace {

TPreviewState& DefaultHost()
{
    static TPreviewState state;
    return state;
}

TPreviewHost*& RegisteredHost()
{
    static TPreviewHost* host = nullptr;
    return host;
}

} // namespace

void SetPreviewHost(TPreviewHost* host) { RegisteredHost() = host; }

TPreviewHost& PreviewHost() { return RegisteredHost() ? *RegisteredHost() : DefaultHost(); }
