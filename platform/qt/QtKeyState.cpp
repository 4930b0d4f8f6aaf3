#include "platform/qt/QtKeyState.h"

#include <QGuiApplication>

bool QtKeyState::isDown(ModifierKey key) const
{
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    switch (key) {
    case ModifierKey::Ctrl: return held.testFlag(Qt::ControlModifier);
    case ModifierKey::Shift: return held.testFlag(Qt::ShiftModifier);
    case ModifierKey::Alt: return held.testFlag(Qt::AltModifier);
    }
    return false;
}
