#include "results/Finish.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/Bitmaps.h"
#include "records/RecordBook.h"

namespace {

constexpr QRgb kFaceColour = qRgb(45, 45, 185);
constexpr QRgb kTextColour = qRgb(97, 140, 238);
constexpr int kOkBitmap = 139;
constexpr int kOkPressedBitmap = 140;
constexpr int kOkWidth = 70;
constexpr int kOkHeight = 35;

// Rounds value * num / den to the nearest integer, halves away from zero.
int MulDiv(int value, int num, int den) {
    const long long p = static_cast<long long>(value) * num;
    return static_cast<int>(p >= 0 ? (p + den / 2) / den : -((-p + den / 2) / den));
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    m_nCharW = std::max(1, metrics.averageCharWidth());
    m_nCharH = std::max(1, metrics.height());
}

int DialogUnits::x(int units) const {
    return MulDiv(units, m_nCharW, 4);
}
int DialogUnits::y(int units) const {
    return MulDiv(units, m_nCharH, 8);
}

QRect DialogUnits::rect(int x, int y, int w, int h) const {
    return QRect(this->x(x), this->y(y), this->x(w), this->y(h));
}

QFont DialogFont(int pointSize) {
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    return font;
}

void MirrorForRightToLeft(QWidget& dialog) {
    if (dialog.layoutDirection() != Qt::RightToLeft)
        return;
    const int width = dialog.width();
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        child->move(width - place.x() - place.width(), place.y());
    }
}

CBitmapOkButton::CBitmapOkButton(QWidget* parent) : QPushButton(tr("OK"), parent) {
    setDefault(true);
    setFixedSize(kOkWidth, kOkHeight);
}

QSize CBitmapOkButton::sizeHint() const {
    return QSize(kOkWidth, kOkHeight);
}

void CBitmapOkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture made for the screen's ratio (from the 2x or 3x drawing above 1), so "OK" stays
    // sharp; drawn at its own device pixel ratio it covers the button one pixel for one.
    const QImage& picture =
        platform::Bitmaps::AtScale(isDown() ? kOkPressedBitmap : kOkBitmap, devicePixelRatioF());
    if (!picture.isNull()) {
        painter.drawImage(QPointF(0, 0), picture);
        return;
    }
    // Without its pictures the button still shows what it is.
    painter.fillRect(rect(), isDown() ? QColor(kFaceColour).darker(130) : QColor(kFaceColour));
    painter.setPen(QColor(kTextColour));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QString ResultText(int result) {
    //: The points of the game just ended, as the end-of-game dialogs show them.
    return QCoreApplication::translate("Results", "Your result: %1.").arg(result);
}

QString FaultReason(const RecordFault& fault) {
    switch (fault.kind) {
        case RecordFault::Kind::None:
            return {};
        case RecordFault::Kind::NotRegularFile:
            //: Why a record file cannot be used: it is a device, a pipe or a socket.
            return QCoreApplication::translate("Results", "it is not a regular file");
        case RecordFault::Kind::Busy:
            //: Why a record file cannot be written now.
            return QCoreApplication::translate("Results", "another program keeps it locked");
        case RecordFault::Kind::System:
            break;
    }
    // The system's own words, in the language the system speaks.
    return QString::fromLocal8Bit(fault.Reason());
}

void PaintResultFace(QWidget& dialog, int result) {
    QPainter painter(&dialog);
    const QRect client = dialog.rect();
    painter.fillRect(client, QColor(kFaceColour));

    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QString text = ResultText(result);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    painter.setFont(font);
    painter.setPen(QColor(kTextColour));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColor(kFaceColour));
    // Integer division, so an odd width leaves the extra pixel on the right.
    painter.drawText(QRect((client.width() - w) / 2, 2 * h, w, h), Qt::AlignLeft | Qt::AlignTop,
                     text);
}

CFinish::CFinish(int result, QWidget* parent) : QDialog(parent), m_nResult(result) {
    setWindowTitle(tr("Game over"));
    // The result is painted, not a label: a screen reader reads it from here.
    setAccessibleDescription(ResultText(m_nResult));
    setFont(DialogFont(8));
    const DialogUnits du(font());
    setFixedSize(du.x(186), du.y(66));
    m_btnOK = new CBitmapOkButton(this);
    m_btnOK->move(du.x(70), du.y(45));
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    m_btnOK->setFocus();
}

void CFinish::paintEvent(QPaintEvent*) {
    PaintResultFace(*this, m_nResult);
}
