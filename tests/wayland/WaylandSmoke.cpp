// The game on a real Wayland compositor (a headless weston, started by run-under-weston.sh): it
// starts on Qt's native Wayland platform, its first board reaches the screen, maximise and
// full-screen requests leave it alive and at its fixed size, and closing the window ends the
// program with 0. The application object and its start-up are the game's own, as in main().
#include <QCloseEvent>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cstring>

#include "app/MainFrame.h"
#include "app/MyQuorbixApp.h"

namespace {

// The compositor's whole output, through weston's screenshooter (allowed by weston --debug).
QImage Screenshot() {
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.setProcessChannelMode(QProcess::ForwardedChannels);
    QSignalSpy finished(&shooter, &QProcess::finished);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!finished.wait(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    if (shots.size() != 1)
        return {};
    return QImage(dir.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

// Where `part` appears pixel for pixel inside `screen`, or (-1, -1). The compositor places a new
// window at random, partly outside the screen at times, so only the part on the screen is
// compared; at least its top-left 200 x 120 pixels (the first toolbar buttons, the status line
// and the first row of tiles) must be there.
QPoint Find(const QImage& screen, const QImage& part) {
    constexpr int kMinWidth = 200;
    constexpr int kMinHeight = 120;
    for (int y = 0; y + kMinHeight <= screen.height(); ++y) {
        const int rows = std::min(part.height(), screen.height() - y);
        for (int x = 0; x + kMinWidth <= screen.width(); ++x) {
            const std::size_t bytes = std::min(part.width(), screen.width() - x) * 4;
            int row = 0;
            while (row < rows && std::memcmp(screen.constScanLine(y + row) + x * 4,
                                             part.constScanLine(row), bytes) == 0)
                ++row;
            if (row == rows)
                return {x, y};
        }
    }
    return {-1, -1};
}

// Notes the largest size a window takes while it lives.
class SizeWatch : public QObject {
public:
    SizeWatch(QWidget* widget, QSize* largest) : m_pWidget(widget), m_pLargest(largest) {
        widget->installEventFilter(this);
    }
    ~SizeWatch() override { m_pWidget->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            *m_pLargest = m_pLargest->expandedTo(static_cast<QResizeEvent*>(event)->size());
        return false;
    }

private:
    QWidget* m_pWidget;
    QSize* m_pLargest;
};

}  // namespace

class WaylandSmoke : public QObject {
    Q_OBJECT

public:
    explicit WaylandSmoke(CMyQuorbixApp& app) : m_app(app) {}

private:
    CMyQuorbixApp& m_app;
    QSize m_size;

    CMainFrame* Frame() const { return m_app.mainFrame(); }

    // The view as the game drew it, found on the compositor's screen. The hint frames blink once
    // a second, so a picture is compared only when the view did not change while it was taken.
    QPoint ViewOnScreen() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QImage before =
                Frame()->view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage screen = Screenshot();
            const QImage after =
                Frame()->view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (!screen.isNull() && before == after) {
                const QPoint at = Find(screen, before);
                if (at.x() >= 0)
                    return at;
            }
            QTest::qWait(100);
        }
        return {-1, -1};
    }

    // Asks the compositor for a window state the way the title bar's buttons do. Weston grants
    // it and sends the size of its screen; a window that keeps another size in that state gets
    // its connection ended, and this program with it. The window must take that size and then
    // return to its own.
    void Request(Qt::WindowState state) {
        QSize largest;
        SizeWatch watch(Frame(), &largest);
        Frame()->windowHandle()->setWindowStates(state);
        QTRY_VERIFY_WITH_TIMEOUT(largest.width() > m_size.width(), 3000);
        QTRY_COMPARE(Frame()->size(), m_size);
        QVERIFY(!(Frame()->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
        QVERIFY2(ViewOnScreen().x() >= 0, "the board is not on the screen any more");
    }

private slots:
    void startsNativelyAndDrawsTheFirstBoard() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(Frame());
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        QTRY_COMPARE(Frame()->view()->size(), QSize(436, 391));
        m_size = Frame()->size();
        const QPoint at = ViewOnScreen();
        QVERIFY2(at.x() >= 0, "the game's first board never reached the screen");
        // The view's top rows are the sky-blue band.
        const QImage view = Frame()->view()->grab().toImage();
        QCOMPARE(view.pixelColor(2, 2), QColor(144, 196, 244));
        // What follows the first frame has come: the program's icon and the sound player.
        QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
        QTRY_VERIFY(m_app.sound()->isAttached());
    }

    void survivesMaximise() { Request(Qt::WindowMaximized); }

    void survivesFullScreen() { Request(Qt::WindowFullScreen); }

    // The close box: the compositor's close event for the window ends the event loop with 0.
    void closeEndsTheProgramWithZero() {
        QCoreApplication::postEvent(Frame()->windowHandle(), new QCloseEvent);
        QCOMPARE(m_app.exec(), 0);
        QVERIFY(!Frame()->isVisible());
    }
};

int main(int argc, char** argv) {
    CMyQuorbixApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    WaylandSmoke test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "WaylandSmoke.moc"
