// The zoom and the screen's ratio on the real main window: the Game menu's zoom items step, store
// and stop where the window would outgrow the screen; the stored zoom applies at the next start;
// clicks and hover zones land on the game's pixels at any zoom and ratio; the paint shows the
// surface's device pixels one for one; and a move to a screen of another ratio redraws there.
//
// The offscreen platform gets two screens side by side: "plain" (1920 x 1150, one device pixel
// per logical pixel) and "dense" (1600 x 1000 logical pixels at a ratio of 1.5).
#include <QFile>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <ctime>
#include <memory>
#include <string>

#include "app/MainFrame.h"
#include "platform/Bitmaps.h"
#include "render/Layout.h"
#include "res/ResourceTable.h"
#include "results/Finish.h"
#include "settings/SettingsStore.h"
#include "tests/support/TestServices.h"
#include "tests/support/TestSupport.h"
#include "tests/support/doubles/MemorySettingsStore.h"
#include "view/Commands.h"
#include "view/MyQuorbixView.h"

namespace {

std::time_t FixedClock() {
    return 4242;
}

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

// The view's size at a zoom, for a board of `edge` cells at 40-pixel tiles.
QSize ZoomedView(int edge, int zoom) {
    return QSize(ZoomedLength(render::WindowClientWidth(edge, 40) - render::kViewInset, zoom),
                 ZoomedLength(render::WindowClientHeight(edge, 40) - render::kViewInset, zoom));
}

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT

    settings::MemorySettingsStore m_store;
    test_support::RecordingSound m_sound;

    ViewServices Services() {
        ViewServices services = test_support::QuickServices(m_store, m_sound);
        services.clock = &FixedClock;
        return services;
    }

    // The main window, shown on a screen at its top left corner.
    std::unique_ptr<CMainFrame> Open(QScreen* screen) {
        auto frame = std::make_unique<CMainFrame>(Services());
        frame->setScreen(screen);
        frame->move(screen->availableGeometry().topLeft());
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get()))
            return nullptr;
        QCoreApplication::processEvents();
        return frame;
    }

    // What a zoom must leave true of the window on its screen.
    static void CheckShown(CMainFrame& frame, int edge, int zoom) {
        CMyQuorbixView& view = *frame.view();
        QCOMPARE(view.zoom(), zoom);
        QCOMPARE(view.size(), ZoomedView(edge, zoom));
        // The game draws at its own size, at the screen's ratio times the zoom.
        const QSize game = ZoomedView(edge, 100);
        QCOMPARE(view.surface().width(), game.width());
        QCOMPARE(view.surface().height(), game.height());
        QCOMPARE(view.surface().ratio(), view.devicePixelRatioF() * zoom / 100);
        QVERIFY2(frame.screen()->availableGeometry().contains(frame.frameGeometry()),
                 qPrintable(QStringLiteral("zoom %1").arg(zoom)));
    }

private slots:
    void initTestCase() {
        QVERIFY(ScreenNamed("plain"));
        QVERIFY(ScreenNamed("dense"));
        QCOMPARE(ScreenNamed("dense")->devicePixelRatio(), 1.5);
    }
    void init() {
        m_store.values.clear();
        // No blinking hint frames, so two drawings of the same board are the same pixels.
        m_store.values["HintON"] = "1";
    }

    // Zoom in steps through 125, 150, 200 and 250 % on the plain screen, where 300 % would not
    // fit; there it is disabled and does nothing. Each step is stored; Zoom out and Actual size
    // go back, also by their keys, and Zoom out is disabled at 100 %.
    void menuStepsStoresAndStopsAtTheScreen() {
        auto frame = Open(ScreenNamed("plain"));
        QVERIFY(frame);
        QAction* in = frame->action(cmd::Command::ZoomIn);
        QAction* out = frame->action(cmd::Command::ZoomOut);
        QAction* actual = frame->action(cmd::Command::ActualSize);
        CheckShown(*frame, 7, 100);
        QVERIFY(!out->isEnabled());
        QVERIFY(!actual->isEnabled());

        QList<int> steps;
        while (in->isEnabled() && steps.size() < 6) {
            in->trigger();
            QCoreApplication::processEvents();
            const int zoom = frame->view()->zoom();
            steps << zoom;
            CheckShown(*frame, 7, zoom);
            QCOMPARE(m_store.values["Zoom"], std::to_string(zoom));
        }
        QCOMPARE(steps, (QList<int>{125, 150, 200, 250}));
        frame->view()->session().Handle(cmd::Command::ZoomIn);
        QCOMPARE(frame->view()->zoom(), 250);
        QCOMPARE(m_store.values["Zoom"], "250");

        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QTest::keyClick(frame.get(), Qt::Key_Minus, Qt::ControlModifier);
        CheckShown(*frame, 7, 200);
        QCOMPARE(m_store.values["Zoom"], "200");
        QTest::keyClick(frame.get(), Qt::Key_0, Qt::ControlModifier);
        CheckShown(*frame, 7, 100);
        QCOMPARE(m_store.values["Zoom"], "100");
        QVERIFY(!out->isEnabled());
        QTest::keyClick(frame.get(), Qt::Key_Equal, Qt::ControlModifier);
        CheckShown(*frame, 7, 125);
        QCOMPARE(m_store.values["Zoom"], "125");
    }

    // The stored zoom is brought to a step and shown from the first paint, as far as the screen
    // allows; the chosen step is kept even when a smaller one is shown.
    void storedZoomAppliesAtStart_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("sizeIndex");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("shown");
        QTest::newRow("150") << "150" << 0 << 150 << 150;
        QTest::newRow("130: the nearest step") << "130" << 0 << 125 << 125;
        QTest::newRow("not a number") << "big" << 0 << 100 << 100;
        QTest::newRow("999: 300, which does not fit") << "999" << 0 << 300 << 250;
        QTest::newRow("12 x 12 at 250") << "250" << 5 << 250 << 150;
    }
    void storedZoomAppliesAtStart() {
        QFETCH(QString, stored);
        QFETCH(int, sizeIndex);
        QFETCH(int, chosen);
        QFETCH(int, shown);
        m_store.values["Zoom"] = stored.toStdString();
        m_store.values["size"] = std::to_string(sizeIndex);
        auto frame = Open(ScreenNamed("plain"));
        QVERIFY(frame);
        QCOMPARE(frame->view()->session().settings().Zoom(), chosen);
        CheckShown(*frame, 7 + sizeIndex, shown);
    }

    // A larger board shows a smaller zoom when the chosen one would not fit; a smaller board
    // brings the chosen zoom back. Nothing is stored by either.
    void boardSizeStepsTheZoomDownAndBack() {
        m_store.values["Zoom"] = "250";
        auto frame = Open(ScreenNamed("plain"));
        QVERIFY(frame);
        CheckShown(*frame, 7, 250);
        frame->action(cmd::SizeCommand(5))->trigger();
        QCoreApplication::processEvents();
        CheckShown(*frame, 12, 150);
        QVERIFY(!frame->action(cmd::Command::ZoomIn)->isEnabled());
        frame->action(cmd::SizeCommand(0))->trigger();
        QCoreApplication::processEvents();
        CheckShown(*frame, 7, 250);
        QCOMPARE(m_store.values["Zoom"], "250");
    }

    // Zoomed in near the screen's bottom right corner, the window moves just enough to stay on
    // the screen; shrinking it leaves its corner where it is.
    void aZoomedWindowStaysOnTheScreen() {
        auto frame = Open(ScreenNamed("plain"));
        QVERIFY(frame);
        const QRect area = frame->screen()->availableGeometry();
        frame->move(area.right() - frame->frameGeometry().width() - 10,
                    area.bottom() - frame->frameGeometry().height() - 10);
        QCoreApplication::processEvents();
        for (int step = 0; step < 3; ++step) {
            frame->action(cmd::Command::ZoomIn)->trigger();
            QCoreApplication::processEvents();
            QVERIFY2(area.contains(frame->frameGeometry()),
                     qPrintable(QStringLiteral("zoom %1").arg(frame->view()->zoom())));
        }
        QCOMPARE(frame->view()->zoom(), 200);
        QCOMPARE(frame->frameGeometry().bottom(), area.bottom());
        const QPoint corner = frame->pos();
        frame->action(cmd::Command::ActualSize)->trigger();
        QCoreApplication::processEvents();
        CheckShown(*frame, 7, 100);
        QCOMPARE(frame->pos(), corner);
    }

    // Clicks select the cell under the pointer and the pointer lights the toolbar button under
    // it, at every zoom and ratio: positions are mapped to the game's pixels.
    void clicksAndHoverLandOnTheGame_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("zoom");
        QTest::newRow("ratio 1, 150 %") << "plain" << 150;
        QTest::newRow("ratio 1, 250 %") << "plain" << 250;
        QTest::newRow("ratio 1.5, 100 %") << "dense" << 100;
        QTest::newRow("ratio 1.5, 125 %") << "dense" << 125;
    }
    void clicksAndHoverLandOnTheGame() {
        QFETCH(QString, screen);
        QFETCH(int, zoom);
        m_store.values["Zoom"] = std::to_string(zoom);
        auto frame = Open(ScreenNamed(qPrintable(screen)));
        QVERIFY(frame);
        CMyQuorbixView& view = *frame->view();
        QCOMPARE(view.zoom(), zoom);
        const auto onScreen = [zoom](int x, int y) {
            return QPoint(x * zoom / 100, y * zoom / 100);
        };
        CGameSession& session = view.session();
        const CPuzzle& board = session.board();
        for (const QPoint cell :
             {QPoint(0, 0), QPoint(6, 0), QPoint(3, 4), QPoint(0, 6), QPoint(6, 6)}) {
            CPuzzle unselected = board;
            unselected.Deselect();
            session.LoadBoard(unselected);
            const QPoint centre = test_support::CellCentre(cell.x(), cell.y(), 40);
            QTest::mouseClick(&view, Qt::LeftButton, {}, onScreen(centre.x(), centre.y()));
            QVERIFY(QTest::qWaitFor([&] { return !session.turns().IsBusy(); }));
            QCOMPARE(QPoint(board.SelX(), board.SelY()), cell);
        }
        // The middle of each toolbar button lights that button, and only it.
        const int left = render::ToolbarOrigin(view.surface().width());
        for (int button = 0; button < render::kToolbarButtons; ++button) {
            QTest::mouseMove(&view, onScreen(left + render::kButtonPitch * button + 32, 42));
            QTest::mouseMove(&view, onScreen(left + render::kButtonPitch * button + 33, 43));
            for (int other = 0; other < render::kToolbarButtons; ++other)
                QCOMPARE(view.session().toolbar().IsLit(other) != 0, other == button);
        }
    }

    // Widget pixels map to the game pixel they lie in, so the pixel just left of a cell's zoomed
    // left edge is in the cell before it.
    void positionsMapToGamePixels_data() {
        QTest::addColumn<int>("zoom");
        // 300 % does not fit the plain screen with a 7 x 7 board; the mapping at 250 % is the
        // same arithmetic.
        for (int zoom : settings::kZoomSteps)
            if (zoom < 300)
                QTest::addRow("%d %%", zoom) << zoom;
    }
    void positionsMapToGamePixels() {
        QFETCH(int, zoom);
        m_store.values["Zoom"] = std::to_string(zoom);
        CMyQuorbixView view(Services());
        view.OnCreate();
        view.session().RequestLayout();
        view.session().LayOut();  // the window fit that fixes the zoom shown
        QCOMPARE(view.zoom(), zoom);
        for (int edge : {render::CellLeft(3, 40), render::kBoardTop, 1, 437}) {
            const int widgetEdge = ZoomedLength(edge, zoom);
            QCOMPARE(view.ToGame(QPointF(widgetEdge, widgetEdge)), QPoint(edge, edge));
            QCOMPARE(view.ToGame(QPointF(widgetEdge - 1, widgetEdge - 1)),
                     QPoint(edge - 1, edge - 1));
            // A game rectangle shown again covers every widget pixel that maps into it.
            const QRect mapped = view.ToWidget(QRect(edge, edge, 40, 40));
            QVERIFY(view.ToGame(mapped.topLeft()).x() <= edge);
            QVERIFY(view.ToGame(QPointF(mapped.right() + 1, 0)).x() >= edge + 40);
            QVERIFY(view.ToGame(QPointF(0, mapped.bottom() + 1)).y() >= edge + 40);
        }
    }

    // What the window shows is the surface's device pixels, unscaled, at every ratio and zoom.
    void paintCopiesTheSurfaceOneForOne_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("zoom");
        QTest::newRow("ratio 1, 100 %") << "plain" << 100;
        QTest::newRow("ratio 1, 125 %") << "plain" << 125;
        QTest::newRow("ratio 1, 300 %: as far as it fits") << "plain" << 300;
        QTest::newRow("ratio 1.5, 100 %") << "dense" << 100;
        QTest::newRow("ratio 1.5, 125 %") << "dense" << 125;
        QTest::newRow("ratio 1.5, 200 %") << "dense" << 200;
    }
    void paintCopiesTheSurfaceOneForOne() {
        QFETCH(QString, screen);
        QFETCH(int, zoom);
        m_store.values["Zoom"] = std::to_string(zoom);
        auto frame = Open(ScreenNamed(qPrintable(screen)));
        QVERIFY(frame);
        CMyQuorbixView& view = *frame->view();
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& surface = view.surface().image();
        QCOMPARE(surface.size(),
                 QSize(qCeil(436 * view.surface().ratio()), qCeil(391 * view.surface().ratio())));
        QVERIFY(shown.width() >= surface.width() && shown.height() >= surface.height());
        int wrong = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                wrong += shown.pixel(x, y) != surface.pixel(x, y);
        QCOMPARE(wrong, 0);
    }

    // Moved to the dense screen, the window draws everything again at its ratio: the same
    // pixels as a window that opened there.
    void anotherScreenRedrawsAtItsRatio() {
        m_store.values["Zoom"] = "125";
        auto moved = Open(ScreenNamed("plain"));
        QVERIFY(moved);
        QCOMPARE(moved->view()->surface().ratio(), 1.25);
        moved->windowHandle()->setScreen(ScreenNamed("dense"));
        moved->move(ScreenNamed("dense")->availableGeometry().topLeft());
        QTRY_COMPARE(moved->view()->surface().ratio(), 1.875);
        QCoreApplication::processEvents();
        CheckShown(*moved, 7, 125);

        auto opened = Open(ScreenNamed("dense"));
        QVERIFY(opened);
        QCOMPARE(opened->view()->surface().ratio(), 1.875);
        QCOMPARE(moved->view()->surface().image(), opened->view()->surface().image());
    }

    // The end-of-game dialogs' OK button shows the picture made for the screen's ratio (on the
    // dense one from the 2x drawing, not the 1x enlarged), one device pixel for one, and keeps
    // its logical size.
    void okButtonAtTheScreensRatio_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("ratio 1") << "plain";
        QTest::newRow("ratio 1.5") << "dense";
    }
    void okButtonAtTheScreensRatio() {
        QFETCH(QString, screen);
        QScreen* where = ScreenNamed(qPrintable(screen));
        CFinish dialog(1234);
        dialog.setScreen(where);
        dialog.move(where->availableGeometry().topLeft() + QPoint(50, 50));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.m_btnOK->size(), QSize(70, 35));
        const qreal ratio = dialog.devicePixelRatioF();
        QCOMPARE(ratio, where->devicePixelRatio());
        const QImage shown = dialog.m_btnOK->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            platform::Bitmaps::AtScale(res::kOk, ratio).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.width(), qRound(70 * ratio));
        int wrong = 0;
        for (int y = 0; y < qFloor(35 * ratio); ++y)
            for (int x = 0; x < picture.width(); ++x)
                wrong += shown.pixel(x, y) != picture.pixel(x, y);
        QCOMPARE(wrong, 0);
    }
};

int main(int argc, char** argv) {
    QFile config(QStringLiteral("screens.json"));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    config.write(R"({"screens": [
        {"name": "plain", "x": 0, "y": 0, "width": 1920, "height": 1150, "dpr": 1},
        {"name": "dense", "x": 1920, "y": 0, "width": 1600, "height": 1000, "dpr": 1.5}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QFileInfo(config).absoluteFilePath().toUtf8());
    QApplication app(argc, argv);
    TestZoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "ZoomTest.moc"
