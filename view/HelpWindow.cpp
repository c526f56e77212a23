#include "view/HelpWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "platform/FreedMemory.h"
#include "res/LargeResources.h"

namespace {

constexpr const char* kContentsFile = ":/help/index.html";  // the manual in English

// The manual in the player's language: the first of the languages the environment asks for
// that the manual is written in (":/res/help/index.<language>.html"), English when English comes
// first or none is.
QString ContentsFile() {
    // The manuals and the pictures they show lie in the block of the larger pictures.
    res::UseLargeResources();
    for (const QString& name : QLocale().uiLanguages()) {
        const QString language =
            name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            break;
        const QString file = QStringLiteral(":/res/help/index.%1.html").arg(language);
        if (QFile::exists(file))
            return file;
    }
    return QString::fromLatin1(kContentsFile);
}

}  // namespace

QUrl HelpWindow::ContentsUrl() {
    return QUrl(QStringLiteral("qrc") + ContentsFile());
}

bool HelpWindow::Show(QWidget* owner) {
    if (!QFile::exists(ContentsFile()))
        return false;
    QWidget* top = owner ? owner->window() : nullptr;
    HelpWindow* help =
        top ? top->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const bool made = help == nullptr;
    if (made)
        help = new HelpWindow(top);  // owned by the main window until it is closed
    if (!help->OpenContents()) {
        if (made)
            delete help;
        return false;
    }
    help->show();
    help->raise();
    help->activateWindow();
    return true;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QCoreApplication::translate("Help", "Quorbix Help"));
    // Closed, it is gone with its pages and its picture of the window, and the memory they
    // held goes back to the system; the next Help makes it again.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, [] { platform::ReleaseFreedMemoryLater(); });

    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);

    //: A button of the help window: back to the manual's first page.
    auto* contents = new QPushButton(QCoreApplication::translate("Help", "&Contents"), this);
    //: A button of the help window: the page shown before, as in a web browser.
    auto* back = new QPushButton(QCoreApplication::translate("Help", "&Back"), this);
    //: A button of the help window: the page shown after, as in a web browser.
    auto* forward = new QPushButton(QCoreApplication::translate("Help", "&Forward"), this);
    auto* close = new QPushButton(QCoreApplication::translate("Help", "Close"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { OpenContents(); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes the window, as it closes the game's dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    resize(640, 560);
}

bool HelpWindow::OpenContents() {
    m_browser->setSource(ContentsUrl());
    m_browser->verticalScrollBar()->setValue(0);
    return !m_browser->document()->isEmpty();
}
