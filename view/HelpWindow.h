// The game's manual in a window of its own: the HTML pages embedded in the program, shown in a
// text browser that follows the manual's links, with buttons back to the contents and back to
// the page before.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // The manual's first page, which holds its table of contents.
    static QUrl ContentsUrl();

    // Opens the manual at its contents in the one help window of `owner`'s main window (made on
    // first use, raised afterwards). False when the manual cannot be shown; nothing is opened.
    static bool Show(QWidget* owner);

    QTextBrowser* browser() const { return m_browser; }

private:
    explicit HelpWindow(QWidget* parent);
    bool OpenContents();

    QTextBrowser* m_browser = nullptr;
};
