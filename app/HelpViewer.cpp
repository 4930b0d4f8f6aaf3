/*
 * Answers help requests with pages or pop-up texts from one help folder. winHelp ends the help
 * mode, closes the last pop-up and lets RouteHelp choose between a message, a page and a pop-up.
 * Pages go to a single window that is reused, whose browser checks addresses against the folder.
 * Pop-up texts are read from disk at the first pop-up request and then kept in memory.
 */
#include "app/HelpViewer.h"

#include "app/core/HelpRouting.h"
#include "app/core/HelpTexts.h"
#include "common/AppServices.h"
#include "platform/core/FsPath.h"
#include "platform/core/WholeFile.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// A pop-up text window: plain, framed, closing on any click or key.
class HelpPopupFrame : public QFrame
{
public:
    // The label is handed back through the reference, so the caller can set the text and width
    // after the frame is built.
    explicit HelpPopupFrame(QLabel *&label)
        : QFrame(nullptr, Qt::Popup)
    {
        // The pop-up deletes itself once closed; the service holds it through a QPointer, which
        // then turns null.
        setAttribute(Qt::WA_DeleteOnClose);
        setFrameShape(QFrame::Box);
        setObjectName(QStringLiteral("helpPopup"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 6, 8, 6);
        label = new QLabel(this);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setMaximumWidth(360);
        layout->addWidget(label);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(255, 255, 225));
        setPalette(p);
    }

protected:
    void keyPressEvent(QKeyEvent *) override { close(); }
};

} // namespace

LocalHelpBrowser::LocalHelpBrowser(const QString &folder, QWidget *parent)
    : QTextBrowser(parent)
    , m_folder(QDir::cleanPath(folder))
{
    setOpenExternalLinks(false);
    // With this off the browser does not follow links itself but still emits anchorClicked, so the
    // handler below decides whether to move.
    setOpenLinks(false);
    setSearchPaths({m_folder});
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        const QUrl target = source().resolved(url);
        if (isLocalPage(target))
            setSource(target);
    });
}

bool LocalHelpBrowser::isLocalPage(const QUrl &url) const
{
    if (!url.isLocalFile())
        return false;
    // Cleaning resolves ".." before the comparison: with the folder /app/help, the address
    // /app/help/../a.html becomes /app/a.html and is refused.
    const QString path = QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath());
    // The added slash keeps out a sibling such as /app/help2/a.html, which shares the bare prefix.
    return path.startsWith(m_folder + QLatin1Char('/'));
}

// QTextBrowser comes through here for pages and for the images and style sheets they name, so the
// folder rule covers these too. An invalid QVariant means nothing was loaded.
QVariant LocalHelpBrowser::loadResource(int type, const QUrl &name)
{
    const QUrl target = name.isRelative() ? source().resolved(name) : name;
    if (!isLocalPage(target))
        return QVariant();
    return QTextBrowser::loadResource(type, target);
}

QtHelpService::QtHelpService(std::string folder)
    : m_folder(folder.empty() ? GetProgramFolder() + "/help" : std::move(folder))
{}

QtHelpService::~QtHelpService()
{
    // Neither window has a parent, so the service deletes them. The browser goes with its window,
    // and a pop-up that is already gone is a null pointer here.
    delete m_window;
    delete m_popup;
}

bool QtHelpService::folderExists() const
{
    std::filesystem::path p;
    std::error_code ec;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    return toFsPath(m_folder, p) && std::filesystem::is_directory(p, ec);
}

const std::map<unsigned, std::string> &QtHelpService::texts()
{
    if (!m_textsRead) {
        // Set before the attempt, so a file that cannot be read is not tried again and the map
        // stays empty.
        m_textsRead = true;
        std::filesystem::path file;
        std::string bytes;
        bool opened = false;
        if (toFsPath(m_folder + "/cshelp.txt", file) && readWholeFile(file, bytes, opened) == 0)
            m_texts = ParseHelpTexts(bytes);
    }
    return m_texts;
}

void QtHelpService::winHelp(unsigned contextId, unsigned command, const HelpRecord &record)
{
    if (m_cancelMode)
        m_cancelMode();
    if (m_popup)
        m_popup->close();
    // The folder is looked up on each request, so one that appears or vanishes while the program
    // runs is noticed.
    const HelpAction action = RouteHelp(contextId, command, record, folderExists());
    switch (action.kind) {
    case HelpAction::Failure:
        ShowPlainMessage("ヘルプの起動に失敗しました。");
        break;
    case HelpAction::DefaultTopic:
        showPage(DefaultHelpPage);
        break;
    case HelpAction::Topic:
        showPage(HelpTopicFileName(action.id));
        break;
    case HelpAction::Popup:
        showPopup(action.id, action.x, action.y);
        break;
    case HelpAction::Nothing:
        break;
    }
}

void QtHelpService::showPage(const std::string &fileName)
{
    const QString folder = toQString(m_folder);
    QString file = folder + QLatin1Char('/') + toQString(fileName);
    // A topic without a page of its own opens the first page, as a help file's default topic.
    if (!QFileInfo::exists(file))
        file = folder + QLatin1Char('/') + toQString(DefaultHelpPage);
    // Built at the first page request. Closing the window merely hides it, and the next request
    // shows it again with the same browser.
    if (!m_window) {
        m_window = new QWidget(nullptr, Qt::Window);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->setWindowTitle(toQString("Bexoran ヘルプ"));
        auto *layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_browser = new LocalHelpBrowser(folder, m_window);
        layout->addWidget(m_browser);
        m_window->resize(640, 520);
    }
    m_browser->setSource(QUrl::fromLocalFile(file));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QtHelpService::showPopup(unsigned textId, int x, int y)
{
    const auto it = texts().find(textId);
    // An id without a text shows nothing and gives no message.
    if (it == texts().end())
        return;
    QLabel *label = nullptr;
    auto *frame = new HelpPopupFrame(label);
    m_popup = frame;
    m_popupLabel = label;
    label->setText(toQString(it->second));
    // A short text on one line, a long one wrapped at the widest line.
    int widest = 0;
    for (const QString &line : label->text().split(QLatin1Char('\n')))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    // With the maximum of 360, a widest line of 200 pixels gives a width of 202, and one of 900
    // gives 360 and wraps.
    label->setFixedWidth(std::min(label->maximumWidth(), widest + 2));
    frame->adjustSize();
    QPoint place(x, y);
    if (const QScreen *screen = QGuiApplication::screenAt(place)) {
        const QRect area = screen->availableGeometry();
        // On a screen spanning 0 to 1919, a frame 300 wide asked for at 1800 moves to 1619. A
        // frame wider than the screen starts at the left edge, as the outer max wins.
        place.setX(std::max(area.left(), std::min(place.x(), area.right() - frame->width())));
        place.setY(std::max(area.top(), std::min(place.y(), area.bottom() - frame->height())));
    }
    frame->move(place);
    frame->show();
}

QString QtHelpService::shownPage() const
{
    if (!m_browser)
        return QString();
    return QFileInfo(m_browser->source().toLocalFile()).fileName();
}

std::string QtHelpService::popupText() const
{
    std::string out;
    // Null once the pop-up has been deleted, which gives an empty text.
    if (m_popupLabel)
        (void)fromQString(m_popupLabel->text(), out);
    return out;
}
