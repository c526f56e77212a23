// The game view: paint, input, and the window fit.
#include "view/MyQuorbixView.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>

#include "render/Layout.h"

CMyQuorbixView::CMyQuorbixView(const ViewServices& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_session(services, *this) {
    m_session.SetBackground(Background());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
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

QPoint CMyQuorbixView::ToGame(const QPointF& widgetPos) const {
    // The game pixel under the point: at 100 % the widget pixel itself.
    const qreal scale = 100.0 / zoom();
    return QPoint(static_cast<int>(std::floor(widgetPos.x() * scale)),
                  static_cast<int>(std::floor(widgetPos.y() * scale)));
}

QRect CMyQuorbixView::ToWidget(const QRect& gameRect) const {
    const qreal scale = zoom() / 100.0;
    return QRectF(gameRect.x() * scale, gameRect.y() * scale, gameRect.width() * scale,
                  gameRect.height() * scale)
        .toAlignedRect();
}

QSize CMyQuorbixView::ViewSize() const {
    // The drawing the widget shows, in game pixels: the widget's size at 100 %.
    const int shown = zoom();
    return QSize(width() * 100 / shown, height() * 100 / shown);
}

int CMyQuorbixView::MenuHeight() const {
    // The main window's client area is the part below its menu bar, computed for a menu bar of
    // one line.
    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        if (QWidget* menu = frame->menuWidget())
            return menu->sizeHint().height();
    return 0;
}

QSize CMyQuorbixView::ScreenRoom() const {
    const QScreen* where = screen();
    if (where == nullptr)
        return QSize(INT_MAX, INT_MAX);
    QSize room = where->availableGeometry().size();
    // The window system's frame around the main window (title bar, borders), once it is known.
    const QWidget* top = window();
    room -= top->frameGeometry().size() - top->size();
    if (top != this)
        room -= QSize(render::kViewInset, render::kViewInset + MenuHeight());
    return room;
}

bool CMyQuorbixView::UpdateRatio() {
    const qreal ratio = devicePixelRatioF() * zoom() / 100.0;
    if (qFuzzyCompare(m_session.surface().ratio(), ratio))
        return false;
    m_session.SetRatio(ratio);
    m_bFullPaint = true;
    return true;
}

void CMyQuorbixView::FitWindow(QSize client) {
    // The view shows the game's drawing at the zoom: its widget is that much larger, and the
    // window around it keeps its unzoomed edge and menu bar.
    const int shown = zoom();
    const QSize viewSize(ZoomedLength(client.width() - render::kViewInset, shown),
                         ZoomedLength(client.height() - render::kViewInset, shown));
    if (UpdateRatio())
        update();
    QWidget* top = window();
    if (top == this) {
        setFixedSize(viewSize);
        return;
    }
    // The top-left corner of the main window stays where it is, unless a zoom would take the
    // window past the screen's edge.
    const QPoint corner = top->pos();
    top->setFixedSize(viewSize.width() + render::kViewInset,
                      viewSize.height() + render::kViewInset + MenuHeight());
    QPoint place = corner;
    // A zoomed window that would reach past the screen's available area moves left and up
    // just enough to lie inside it (the zoom that is shown always fits).
    if (const QScreen* where = screen(); where != nullptr && shown > 100) {
        const QRect area = where->availableGeometry();
        const QRect outer = top->frameGeometry().translated(corner - top->pos());
        place -= QPoint(std::max(0, outer.right() - area.right()),
                        std::max(0, outer.bottom() - area.bottom()));
        place += QPoint(std::max(0, area.left() - (outer.left() + place.x() - corner.x())),
                        std::max(0, area.top() - (outer.top() + place.y() - corner.y())));
    }
    if (top->pos() != place)
        top->move(place);
    if (QLayout* layout = top->layout())
        layout->activate();
    if (size() != viewSize)
        resize(viewSize);
}

void CMyQuorbixView::Present(const QRect& rect) {
    if (rect.isNull())
        repaint();
    else
        repaint(ToWidget(rect));
    emit presented();
}

void CMyQuorbixView::paintEvent(QPaintEvent* event) {
    // A new screen ratio (the window moved to another screen) or zoom: everything is drawn
    // again at the new ratio.
    UpdateRatio();
    if (m_bFullPaint) {
        m_bFullPaint = false;
        const QSize game = ViewSize();
        m_session.Resize(game.width(), game.height());
        m_session.OnDraw();
        window()->setWindowTitle(QString());
    }
    QPainter painter(this);
    // The surface holds the widget's device pixels one for one (its ratio is the screen's times
    // the zoom), so they are copied in device pixels, unscaled: nothing is resampled, and a
    // partial paint shows exactly the pixels a full one would.
    const qreal dpr = devicePixelRatioF();
    const QRect device =
        QRectF(QPointF(event->rect().topLeft()) * dpr, QSizeF(event->rect().size()) * dpr)
            .toAlignedRect();
    const QImage& image = m_session.surface().image();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    // The widget may reach a device pixel beyond the surface when the zoom rounds its size up.
    if (!image.rect().contains(device))
        painter.fillRect(device, QColor(QRgb(Background())));
    const QRect part = device & image.rect();
    if (!part.isEmpty())
        painter.drawImage(QRectF(part), image, QRectF(part));
    painter.restore();
    const QRect cursor = m_session.cursorRect();
    if (event->rect().intersects(ToWidget(cursor))) {
        painter.scale(zoom() / 100.0, zoom() / 100.0);
        PaintCursor(painter);
    }
}

void CMyQuorbixView::PaintCursor(QPainter& painter) const {
    // The keyboard cursor lies over the surface, never in it: a white ring edged in black, with
    // rounded corners, inside the cell. It stands out on every tileset, and it looks like neither
    // the shrunk tile of the selection nor the square inverted bands of the hint frames; hiding
    // or moving it only shows the surface again.
    const QRectF cell = QRectF(m_session.cursorRect()).adjusted(2.5, 2.5, -2.5, -2.5);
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
        const QPoint at = ToGame(event->position());
        m_session.Handle(input::Press{at.x(), at.y()});
    }
    event->accept();
}

void CMyQuorbixView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = ToGame(event->position());
        m_session.Handle(input::Release{at.x(), at.y()});
    }
    event->accept();
}

void CMyQuorbixView::keyPressEvent(QKeyEvent* event) {
    using input::Key;
    const Qt::KeyboardModifiers mods =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            m_session.Handle(Key::Left);
            break;
        case Qt::Key_Right:
            m_session.Handle(Key::Right);
            break;
        case Qt::Key_Up:
            m_session.Handle(Key::Up);
            break;
        case Qt::Key_Down:
            m_session.Handle(Key::Down);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_session.Handle(Key::Act);
            break;
        case Qt::Key_Escape:
            m_session.Handle(Key::Escape);
            break;
        default:
            // The toolbar's keys.
            for (int i = 0; i < render::kToolbarButtons; ++i)
                if (render::kToolbar[i].key == event->key()) {
                    m_session.Handle(input::ToolbarKey{i});
                    event->accept();
                    return;
                }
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
        const QPoint at = ToGame(help->pos());
        const int button = render::ToolbarButtonAt(ViewSize().width(), at.x(), at.y());
        if (button >= 0)
            QToolTip::showText(help->globalPos(), ToolbarTip(button, m_session.settings()), this);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::PaletteChange)
        m_session.SetBackground(Background());
    if (event->type() == QEvent::ScreenChangeInternal) {
        // Another screen: its ratio and its room. The next paint fits the window again (the
        // zoom that fits may differ) and draws everything at the new ratio.
        m_session.RequestLayout();
        m_bFullPaint = true;
        update();
    }
    return QWidget::event(event);
}

void CMyQuorbixView::closeEvent(QCloseEvent* event) {
    // The view is a window of its own (tests): the session decides as for the main window.
    if (!m_session.MayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool CMyQuorbixView::eventFilter(QObject* watched, QEvent* event) {
    // The main window is asked to close while a turn that ends the game plays: the session
    // plays it out, runs the end of the game, and closes the window itself.
    if (watched == window() && watched != this && event->type() == QEvent::Close &&
        !m_session.MayClose()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CMyQuorbixView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (window() != this)
        window()->installEventFilter(this);
    // The board takes the keys from the start.
    setFocus(Qt::OtherFocusReason);
}

void CMyQuorbixView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = ToGame(event->position());
    m_session.Handle(input::Move{at.x(), at.y()});
    event->accept();
}

void CMyQuorbixView::resizeEvent(QResizeEvent* event) {
    // Keep what is drawn; the paint that follows a size change draws everything again.
    const QSize game = ViewSize();
    m_session.Resize(game.width(), game.height());
    m_bFullPaint = true;
    QWidget::resizeEvent(event);
}
