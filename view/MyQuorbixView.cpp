// The game view's life, its paint, the full redraw and the fitting of the main window to the
// board. The turn flow, the toolbar, the menu commands and the end of a game live in files of
// their own.
#include "view/MyQuorbixView.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimerEvent>

#include "platform/Sound.h"
#include "settings/SettingsStore.h"

namespace {

constexpr int kTimerNumber = 1001;            // the view's one timer, as the hint blinking knows it
constexpr int kTimerMs = 1000;                // one blink phase
constexpr std::uint32_t kTopFill = 0x90C4F4;  // RGB(144, 196, 244) behind the toolbar
constexpr int kTopRows = 105;                 // rows 0 .. 104: the top area
constexpr int kSunkenEdge = 2;                // the view's sunken edge inside the main window
constexpr int kScreenFallback = 768;          // screen height when no screen is known

}  // namespace

CMyQuorbixView::CMyQuorbixView(const ViewServices& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
    // A provisional 7 x 7 board; OnCreate replaces it with the board of the stored settings.
    m_puzzle.Restart(0, 0);

    if (m_services.store) {
        const settings::GameSettings stored = settings::ReadGameSettings(*m_services.store);
        m_nTileset = stored.tileset;
        m_nSize = stored.size;
        m_nDifficulty = stored.difficulty;
        m_nSoundOff = stored.soundOff;
        m_nHideHints = stored.hideHints;
        m_nGameType = stored.gameType;
    }
    // A size or difficulty the board cannot take falls back to its default.
    if (m_nSize < 0 || m_nSize > 5)
        m_nSize = 0;
    if (m_nDifficulty < -1 || m_nDifficulty > 1)
        m_nDifficulty = -1;

    m_puzzle.SetTournament(m_nGameType);

    setMouseTracking(true);
    // The surface covers every pixel: no erase before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

CMyQuorbixView::~CMyQuorbixView() {
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
}

int CMyQuorbixView::OnCreate() {
    m_puzzle.SetTileset(m_nTileset);
    g_nTileSize = (ScreenHeight() < 700 && m_nSize > 3) ? 30 : 40;
    const auto edge = static_cast<short>(m_nSize + 7);
    m_puzzle.NewBoard(edge, edge, m_nDifficulty, m_nHideHints, 0);
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = startTimer(kTimerMs);
    return 0;
}

void CMyQuorbixView::RedrawGame() {
    if (m_bLayoutPending) {
        FitWindowToBoard();
        m_bLayoutPending = 0;
    }
    if (m_surface.width() != width() || m_surface.height() != height())
        m_surface.resize(width(), height(), palette().color(QPalette::Window).rgb());
    DrawToolbar();
    m_puzzle.Draw(m_surface);
    // Inside a paint the frame reaches the screen when the paint copies the surface.
    if (!m_bPainting)
        repaint();
}

void CMyQuorbixView::OnDraw() {
    const std::uint32_t background = palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
    m_surface.resize(width(), height(), background);
    m_surface.fill(0, 0, m_surface.width(), m_surface.height(), background);
    m_surface.fill(0, 0, m_surface.width(), kTopRows, kTopFill);
    RedrawGame();
    window()->setWindowTitle(QString());
}

void CMyQuorbixView::FitWindowToBoard() {
    // Held as 16-bit values, like every size the board works with.
    const auto clientW = static_cast<std::int16_t>((m_nSize + 11) * g_nTileSize);
    const auto clientH = static_cast<std::int16_t>((m_nSize + 7) * g_nTileSize + 115);
    const QSize viewSize(clientW - 2 * kSunkenEdge, clientH - 2 * kSunkenEdge);

    QWidget* top = window();
    if (top == this) {
        setFixedSize(viewSize);
    } else {
        // The main window's client area is the part below its menu bar, computed for a menu bar
        // of one line. Its top-left corner stays where it is.
        int menuHeight = 0;
        if (auto* frame = qobject_cast<QMainWindow*>(top))
            if (QWidget* menu = frame->menuWidget())
                menuHeight = menu->sizeHint().height();
        const QPoint corner = top->pos();
        top->setFixedSize(clientW, clientH + menuHeight);
        if (top->pos() != corner)
            top->move(corner);
        if (QLayout* layout = top->layout())
            layout->activate();
        if (size() != viewSize)
            resize(viewSize);
    }
    m_surface.resize(width(), height(), palette().color(QPalette::Window).rgb());
}

void CMyQuorbixView::OnTimer(int) {
    m_puzzle.ToggleHintFrames(m_surface);
    repaint();
}

int CMyQuorbixView::ScreenHeight() const {
    if (m_services.screenHeight)
        return m_services.screenHeight();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().height();
    return kScreenFallback;
}

void CMyQuorbixView::PlaySound(platform::SoundId id) {
    if (m_nSoundOff == 0 && m_services.sound)
        m_services.sound->Play(id);
}

void CMyQuorbixView::HoldFrame() {
    if (m_services.frameHoldMs > 0)
        QThread::msleep(static_cast<unsigned long>(m_services.frameHoldMs));
}

void CMyQuorbixView::paintEvent(QPaintEvent* event) {
    if (m_bFullPaint) {
        m_bFullPaint = false;
        m_bPainting = true;
        OnDraw();
        m_bPainting = false;
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface.image(), event->rect());
}

void CMyQuorbixView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        OnLButtonDown(at.x(), at.y());
    }
    event->accept();
}

void CMyQuorbixView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    OnMouseMove(at.x(), at.y());
    event->accept();
}

void CMyQuorbixView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_nTimerId) {
        OnTimer(kTimerNumber);
        return;
    }
    QWidget::timerEvent(event);
}

void CMyQuorbixView::resizeEvent(QResizeEvent* event) {
    // Keep what is drawn; the paint that follows a size change draws everything again.
    m_surface.resize(width(), height(), palette().color(QPalette::Window).rgb());
    m_bFullPaint = true;
    QWidget::resizeEvent(event);
}
