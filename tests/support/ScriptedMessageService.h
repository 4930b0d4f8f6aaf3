#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/MessageService.h"

// A message service for tests: answers the boxes from a queue of expected boxes and records
// every box shown. A box that does not match the next expectation (kind, and text when one was
// given), or that comes when the queue is empty, is a test failure (answered with the kind's
// default). Installs itself on construction and restores the previous service on destruction.
// The destructor also fails the test when expected boxes were never shown.
class ScriptedMessageService : public MessageService
{
public:
    struct Shown
    {
        MessageKind kind;
        std::string text;  // code page 932
        unsigned helpContext;
    };

    ScriptedMessageService();
    ~ScriptedMessageService() override;
    ScriptedMessageService(const ScriptedMessageService &) = delete;
    ScriptedMessageService &operator=(const ScriptedMessageService &) = delete;

    // Expects a box of the kind and answers it with `answer`; an empty text matches any text.
    ScriptedMessageService &expect(MessageKind kind, int answer, std::string text = {});
    // Allows any number of boxes that are not scripted, answered with their default button.
    void allowUnexpected(bool allow) { m_allowUnexpected = allow; }

    const std::vector<Shown> &shown() const { return m_shown; }
    int beeps() const { return m_beeps; }
    // Expectations not yet met.
    std::size_t pending() const { return m_queue.size(); }

    int showMessage(MessageKind kind, const std::string &text, unsigned helpContext) override;
    void beep() override { ++m_beeps; }

private:
    struct Expected
    {
        MessageKind kind;
        int answer;
        std::string text;
    };
    std::deque<Expected> m_queue;
    std::vector<Shown> m_shown;
    int m_beeps = 0;
    bool m_allowUnexpected = false;
    MessageService *m_previous;
};

// The kind's name for failure messages ("YesNo", "Warning", ...).
const char *messageKindName(MessageKind kind);
