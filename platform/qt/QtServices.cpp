#include "platform/qt/QtServices.h"

#include "common/AppServices.h"
#include "platform/core/MessageService.h"
#include "res/StringIds.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

void QtBusyIndicator::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

ModalArrowCursor::ModalArrowCursor()
    : m_pushed(QApplication::overrideCursor() != nullptr)
{
    if (m_pushed)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

ModalArrowCursor::~ModalArrowCursor()
{
    if (m_pushed)
        QApplication::restoreOverrideCursor();
}

namespace {

// The extension of a filter's first pattern ("*.xls" gives "xls"); empty for "*.*", "*" and
// patterns without a plain extension.
QString firstPatternSuffix(const QString &patterns)
{
    const QString first = patterns.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (!first.startsWith(QLatin1String("*.")))
        return QString();
    const QString suffix = first.mid(2);
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
        return QString();
    return suffix;
}

// A save dialog whose default suffix follows the chosen filter when the user accepts: the first
// pattern's extension, or the request's own for a filter without one ("*.*").
class SuffixFollowingDialog : public QFileDialog
{
public:
    SuffixFollowingDialog(QWidget *parent, const QString &title, const QString &folder)
        : QFileDialog(parent, title, folder)
    {}

    // The filters as given to Qt and the descriptions they show.
    void setFilters(const QStringList &filters, const QStringList &descriptions)
    {
        m_filters = filters;
        m_descriptions = descriptions;
        if (!filters.isEmpty())
            setNameFilters(filters);
    }

    // The index of a filter as selectedNameFilter names it (with its patterns or, when the
    // details are hidden, as shown, depending on Qt's version); -1 when unknown.
    int filterIndex(const QString &filter) const
    {
        const int index = static_cast<int>(m_filters.indexOf(filter));
        return index >= 0 ? index : static_cast<int>(m_descriptions.indexOf(filter.simplified()));
    }

    void setFilterSuffixes(QStringList suffixes, QString fallback)
    {
        m_suffixes = std::move(suffixes);
        m_fallback = std::move(fallback);
        followFilter(selectedNameFilter());
        connect(this, &QFileDialog::filterSelected, this,
                [this](const QString &filter) { followFilter(filter); });
    }

    void accept() override
    {
        if (acceptMode() == QFileDialog::AcceptSave)
            followFilter(selectedNameFilter());
        // The program holds every name in code page 932: a name it cannot hold is refused
        // here, with the dialog still open for another one.
        const QStringList files = selectedFiles();
        std::string name;
        if (!files.isEmpty() && !fromQString(files.front(), name)) {
            ShowWarning(IdsBadFileName);
            return;
        }
        QFileDialog::accept();
    }

private:
    void followFilter(const QString &filter)
    {
        const int index = filterIndex(filter);
        const QString suffix = index >= 0 ? m_suffixes.value(index) : QString();
        setDefaultSuffix(suffix.isEmpty() ? m_fallback : suffix);
    }

    QStringList m_filters;
    QStringList m_descriptions;
    QStringList m_suffixes;
    QString m_fallback;
};

} // namespace

FileDialogResult QtFileDialogService::run(const FileDialogRequest &request)
{
    const ModalArrowCursor arrow;
    SuffixFollowingDialog dialog(m_parent, toQString(request.title),
                                 toQString(request.initialFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(request.mode == FileDialogRequest::Save ? QFileDialog::AcceptSave
                                                                 : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    // Each filter shows its description exactly. Qt reads the patterns from a last group in
    // parentheses, so they follow as a blank-separated group that HideNameFilterDetails hides;
    // a description that names its patterns in its own way ("(*.bxo,*.vts)") keeps them.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    QStringList filters;
    QStringList descriptions;
    QStringList suffixes;
    for (const FileFilter &f : request.filters) {
        QString patterns = toQString(f.pattern);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        descriptions << toQString(f.description).simplified();
        filters << toQString(f.description) + QStringLiteral(" (") + patterns + QLatin1Char(')');
        suffixes << firstPatternSuffix(patterns);
    }
    dialog.setFilters(filters, descriptions);
    if (request.mode == FileDialogRequest::Save)
        dialog.setFilterSuffixes(suffixes, toQString(request.defaultExtension));
    else if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(toQString(request.defaultExtension));
    if (!request.fileName.empty())
        dialog.selectFile(toQString(request.fileName));
    if (!request.okButtonText.empty())
        dialog.setLabelText(QFileDialog::Accept, toQString(request.okButtonText));

    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    if (!fromQString(dialog.selectedFiles().front(), result.path))
        return FileDialogResult();
    result.accepted = true;
    result.filterIndex = std::max(0, dialog.filterIndex(dialog.selectedNameFilter()));
    return result;
}

void QtDialogService::registerDialog(unsigned templateId, Runner runner)
{
    m_runners[templateId] = std::move(runner);
}

int QtDialogService::runDialog(unsigned templateId, DialogRecord &record, const DialogOkHandler &onOk)
{
    const auto it = m_runners.find(templateId);
    if (it == m_runners.end())
        return IDCANCEL;
    const ModalArrowCursor arrow;
    return RunOnRecordCopy(
        record, [&](DialogRecord &edited) { return it->second(m_parent, edited, onOk); });
}
