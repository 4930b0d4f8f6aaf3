#include "platform/core/KeyState.h"

namespace {

class NoKeyState : public KeyState
{
public:
    bool isDown(ModifierKey) const override { return false; }
};

const NoKeyState g_none;
const KeyState *g_installed = nullptr;

} // namespace

const KeyState &keyState()
{
    return g_installed != nullptr ? *g_installed : g_none;
}

const KeyState *installKeyState(const KeyState *state)
{
    const KeyState *previous = g_installed;
    g_installed = state;
    return previous;
}
