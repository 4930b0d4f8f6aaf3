#pragma once

class QKeyEvent;

// Win32 virtual-key codes of the keys the program's controls act on; key callbacks and
// movement tables speak in them.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;

// The virtual-key code of a key event: the codes above, 'A' to 'Z' and '0' to '9' for letters
// and digits, 0x70 + n - 1 for Fn; 0 for any other key. Backtab is VK_TAB (with Shift held).
int VirtualKeyOf(const QKeyEvent *event);
