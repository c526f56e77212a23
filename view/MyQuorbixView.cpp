// The game view: paint, input, the window fit, and the session's requests for dialogs and help.
#include "view/MyQuorbixView.h"

#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "view/HelpWindow.h"

namespace {

constexpr int kSunkenEdge = 2;  // the view's sunken edge inside the main window

}  // namespace

CMyQuorbixView::CMyQuorbixView(const ViewServices& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_session(services, *this) {
    setMouseTracking(true);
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
    const QSize viewSize(clientW - 2 * kSunkenEdge, clientH - 2 * kSunkenEdge);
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
}

void CMyQuorbixView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        m_session.OnLButtonDown(at.x(), at.y());
    }
    event->accept();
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
