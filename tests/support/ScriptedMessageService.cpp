#include "tests/support/ScriptedMessageService.h"

#include "platform/core/Cp932.h"

#include <gtest/gtest.h>

const char *messageKindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::YesNo: return "YesNo";
    case MessageKind::YesNoDefaultNo: return "YesNoDefaultNo";
    case MessageKind::YesNoCancel: return "YesNoCancel";
    case MessageKind::Warning: return "Warning";
    case MessageKind::Information: return "Information";
    case MessageKind::Plain: return "Plain";
    }
    return "?";
}

ScriptedMessageService::ScriptedMessageService()
    : m_previous(installMessageService(this))
{
}

ScriptedMessageService::~ScriptedMessageService()
{
    installMessageService(m_previous);
    for (const auto &e : m_queue) {
        ADD_FAILURE() << "expected " << messageKindName(e.kind) << " box was not shown: "
                      << cp932ToUtf8Lossy(e.text);
    }
}

ScriptedMessageService &ScriptedMessageService::expect(MessageKind kind, int answer, std::string text)
{
    m_queue.push_back({kind, answer, std::move(text)});
    return *this;
}

int ScriptedMessageService::showMessage(MessageKind kind, const std::string &text,
                                        unsigned helpContext)
{
    m_shown.push_back({kind, text, helpContext});
    if (m_queue.empty()) {
        if (!m_allowUnexpected) {
            ADD_FAILURE() << "unexpected " << messageKindName(kind)
                          << " box: " << cp932ToUtf8Lossy(text);
        }
        return defaultMessageResult(kind);
    }
    const Expected e = m_queue.front();
    m_queue.pop_front();
    if (e.kind != kind || (!e.text.empty() && e.text != text)) {
        ADD_FAILURE() << "expected " << messageKindName(e.kind) << " box \""
                      << cp932ToUtf8Lossy(e.text) << "\", got " << messageKindName(kind)
                      << " box \"" << cp932ToUtf8Lossy(text) << "\"";
        return defaultMessageResult(kind);
    }
    return e.answer;
}
