// The game view: paint, input, the window fit, and the session's requests for dialogs and help.
#include "view/MyQuorbixView.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "render/Layout.h"
#include "view/HelpWindow.h"

namespace {

// The toolbar button whose hover zone holds (x, y), or -1.
int ToolbarButtonAt(int viewWidth, int x, int y) {
    for (int i = 0; i < render::kToolbarButtons; ++i)
        if (render::InHoverZone(i, viewWidth, x, y))
            return i;
    return -1;
}

}  // namespace

QString ToolbarTip(int button, const CGameSession& session) {
    switch (button) {
        case render::kButtonNew:
            return QStringLiteral("New game (Ctrl+N)");
        case render::kButtonSound:
            return session.m_nSoundOff == 0 ? QStringLiteral("Sound is on: switch it off (S)")
                                            : QStringLiteral("Sound is off: switch it on (S)");
        case render::kButtonHints:
            return session.m_nHideHints == 1 ? QStringLiteral("Show the hint frames (H)")
                                             : QStringLiteral("Hide the hint frames (H)");
        case render::kButtonType:
            return session.m_nGameType == 0 ? QStringLiteral("Start a tournament game (T)")
                                            : QStringLiteral("Start a simple game (T)");
        case render::kButtonTileset:
            return QStringLiteral("Next tileset (Tab)");
        default:
            return QString();
    }
}

CMyQuorbixView::CMyQuorbixView(const ViewServices& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_session(services, *this) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Quorbix board"));
    // The surface covers every pixel: no erase before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

CMyQuorbixView::~CMyQuorbixView() = default;

std::uint32_t CMyQuorbixView::Background() const {
    // The system's window background colour: the colour of a window's content area, which Qt
    // calls the base colour.
    return palette().color(QPalette::Base).rgb() & 0xFFFFFFu;
}

void CMyQuorbixView::FitToBoard(int clientW, int clientH) {
    const QSize viewSize(clientW - render::kViewInset, clientH - render::kViewInset);
    QWidget* top = window();
    if (top == this) {
        setFixedSize(viewSize);
        return;
    }
    // The main window's client area is the part below its menu bar, computed for a menu bar of
    // one line. Its top-left corner stays where it is.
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

void CMyQuorbixView::Present(const QRect& rect) {
    if (rect.isNull())
        repaint();
    else
        repaint(rect);
}

void CMyQuorbixView::ShowHelp() {
    if (!HelpWindow::Show(this)) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"),
                        QStringLiteral("Failed to launch help."), QMessageBox::Ok, window());
        box.exec();
    }
}

void CMyQuorbixView::paintEvent(QPaintEvent* event) {
    if (m_bFullPaint) {
        m_bFullPaint = false;
        m_session.Resize(width(), height());
        m_session.OnDraw();
        window()->setWindowTitle(QString());
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), m_session.surface().image(), event->rect());
    if (event->rect().intersects(m_session.CursorRect()))
        PaintCursor(painter);
}

void CMyQuorbixView::PaintCursor(QPainter& painter) const {
    // The keyboard cursor lies over the surface, never in it: a white ring edged in black, with
    // rounded corners, inside the cell. It stands out on every tileset, and it looks like neither
    // the shrunk tile of the selection nor the square inverted bands of the hint frames; hiding
    // or moving it only shows the surface again.
    const QRectF cell = QRectF(m_session.CursorRect()).adjusted(2.5, 2.5, -2.5, -2.5);
    const qreal radius = cell.width() / 6;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 5));
    painter.drawRoundedRect(cell, radius, radius);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRoundedRect(cell, radius, radius);
    painter.restore();
}

void CMyQuorbixView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        m_session.OnLButtonDown(at.x(), at.y());
    }
    event->accept();
}

void CMyQuorbixView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        m_session.OnLButtonUp(at.x(), at.y());
    }
    event->accept();
}

void CMyQuorbixView::keyPressEvent(QKeyEvent* event) {
    using Key = CGameSession::Key;
    const Qt::KeyboardModifiers mods =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            m_session.OnKey(Key::Left);
            break;
        case Qt::Key_Right:
            m_session.OnKey(Key::Right);
            break;
        case Qt::Key_Up:
            m_session.OnKey(Key::Up);
            break;
        case Qt::Key_Down:
            m_session.OnKey(Key::Down);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_session.OnKey(Key::Act);
            break;
        case Qt::Key_Escape:
            m_session.OnKey(Key::Escape);
            break;
        case Qt::Key_S:
            m_session.OnKey(Key::Sound);
            break;
        case Qt::Key_H:
            m_session.OnKey(Key::Hints);
            break;
        case Qt::Key_T:
            m_session.OnKey(Key::GameType);
            break;
        case Qt::Key_Tab:
            m_session.OnKey(Key::NextTileset);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

bool CMyQuorbixView::focusNextPrevChild(bool) {
    // Tab steps through the tilesets; the focus stays on the board.
    return false;
}

bool CMyQuorbixView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int button = ToolbarButtonAt(width(), help->pos().x(), help->pos().y());
        if (button >= 0)
            QToolTip::showText(help->globalPos(), ToolbarTip(button, m_session), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void CMyQuorbixView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The board takes the keys from the start.
    setFocus(Qt::OtherFocusReason);
}

void CMyQuorbixView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_session.OnMouseMove(at.x(), at.y());
    event->accept();
}

void CMyQuorbixView::resizeEvent(QResizeEvent* event) {
    // Keep what is drawn; the paint that follows a size change draws everything again.
    m_session.Resize(width(), height());
    m_bFullPaint = true;
    QWidget::resizeEvent(event);
}
