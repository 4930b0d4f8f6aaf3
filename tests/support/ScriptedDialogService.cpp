#include "tests/support/ScriptedDialogService.h"

#include "platform/core/MessageService.h"

#include <gtest/gtest.h>

#include <typeinfo>

ScriptedDialogService::ScriptedDialogService()
    : m_previous(installDialogService(this))
{
}

ScriptedDialogService::~ScriptedDialogService()
{
    installDialogService(m_previous);
    if (!m_script.empty())
        ADD_FAILURE() << m_script.size() << " scripted dialog step(s) were never used; next for "
                      << m_script.front().templateId;
}

ScriptedDialogService &ScriptedDialogService::pressOk(unsigned templateId, Fill fill)
{
    m_script.push_back({templateId, Step::Ok, std::move(fill)});
    return *this;
}

ScriptedDialogService &ScriptedDialogService::endWithOk(unsigned templateId, Fill fill)
{
    m_script.push_back({templateId, Step::EndWithOk, std::move(fill)});
    return *this;
}

ScriptedDialogService &ScriptedDialogService::pressCancel(unsigned templateId)
{
    m_script.push_back({templateId, Step::Cancel, {}});
    return *this;
}

int ScriptedDialogService::runDialog(unsigned templateId, DialogRecord &record,
                                     const DialogOkHandler &onOk)
{
    m_shown.push_back(templateId);
    if (const std::unique_ptr<DialogRecord> copy = record.CloneForDialog()) {
        const DialogRecord &made = *copy;
        if (typeid(made) != typeid(record))
            ADD_FAILURE() << "the copy hook of dialog " << templateId << " makes a "
                          << typeid(made).name() << " of a " << typeid(record).name();
    }
    return RunOnRecordCopy(record, [&](DialogRecord &edited) {
        return runSteps(templateId, edited, onOk);
    });
}

int ScriptedDialogService::runSteps(unsigned templateId, DialogRecord &record,
                                    const DialogOkHandler &onOk)
{
    for (;;) {
        if (m_script.empty()) {
            ADD_FAILURE() << "unexpected dialog " << templateId;
            return IDCANCEL;
        }
        const Step step = m_script.front();
        m_script.pop_front();
        if (step.templateId != templateId) {
            ADD_FAILURE() << "expected dialog " << step.templateId << ", got " << templateId;
            return IDCANCEL;
        }
        if (step.action == Step::Cancel)
            return IDCANCEL;
        if (step.fill)
            step.fill(record);
        if (step.action == Step::EndWithOk || !onOk || onOk(record))
            return IDOK;
        ++m_refusals;
    }
}
