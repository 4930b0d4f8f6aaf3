#pragma once

#include "platform/core/KeyState.h"

// Key state for tests: the keys set here are held. Installs itself on construction and restores
// the previous state on destruction.
class FakeKeyState : public KeyState
{
public:
    FakeKeyState();
    ~FakeKeyState() override;
    FakeKeyState(const FakeKeyState &) = delete;
    FakeKeyState &operator=(const FakeKeyState &) = delete;

    void setDown(ModifierKey key, bool down);
    bool isDown(ModifierKey key) const override;

private:
    bool m_down[3] = {false, false, false};
    const KeyState *m_previous;
};
