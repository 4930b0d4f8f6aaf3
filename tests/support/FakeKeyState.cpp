#include "tests/support/FakeKeyState.h"

FakeKeyState::FakeKeyState()
    : m_previous(installKeyState(this))
{
}

FakeKeyState::~FakeKeyState()
{
    installKeyState(m_previous);
}

void FakeKeyState::setDown(ModifierKey key, bool down)
{
    m_down[static_cast<int>(key)] = down;
}

bool FakeKeyState::isDown(ModifierKey key) const
{
    return m_down[static_cast<int>(key)];
}
