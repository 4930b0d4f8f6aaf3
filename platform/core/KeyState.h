#pragma once

// Key-state seam: whether a modifier key is held now (the asynchronous state, which is what the
// "Ctrl held while a screen is set up" rule needs). The Qt frame installs a service reading
// the keyboard; without one no key is held.

enum class ModifierKey { Ctrl, Shift, Alt };

class KeyState
{
public:
    virtual ~KeyState() = default;
    virtual bool isDown(ModifierKey key) const = 0;
};

// The installed key state; a state with no key held when none is installed. Never null.
const KeyState &keyState();
// Installs `state` (not owned; null restores the default) and returns the previous one (null
// when it was the default).
const KeyState *installKeyState(const KeyState *state);
