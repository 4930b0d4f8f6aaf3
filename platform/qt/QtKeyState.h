#pragma once

#include "platform/core/KeyState.h"

// Reads the modifiers with QGuiApplication::queryKeyboardModifiers (the asynchronous state).
class QtKeyState : public KeyState
{
public:
    bool isDown(ModifierKey key) const override;
};
