#pragma once

#include "output/WorkbookControl.h"

// The control's clipboard on the system clipboard (QGuiApplication::clipboard()), converting
// between code page 932 and Unicode at the edge. A clipboard text holding a character code page
// 932 cannot hold counts as no text, so paste is then not possible; nothing becomes '?'.
class QtTextClipboard : public TextClipboard
{
public:
    void setText(const std::string &cp932) override;
    bool text(std::string &cp932) const override;
};
