// The "Game over" dialog of a simple game whose result does not enter the best results, and
// the pieces it shares with the name dialog and the best-results dialog: dialog units, the
// OK button drawn from bitmaps, and the painted dark-blue face with the result.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QRect>

class QFont;
struct RecordFault;

// Dialog units of a font: x in quarters of its average character width, y in eighths of its
// height, so a layout keeps its proportions on any font.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int x(int units) const;
    int y(int units) const;
    QRect rect(int x, int y, int w, int h) const;

private:
    int m_nCharW;
    int m_nCharH;
};

// A dialog font of the given point size in the application's own font family.
QFont DialogFont(int pointSize);

// Dialogs placed in dialog units put their controls at places counted from the left. In a
// right-to-left language each child's place is mirrored across the dialog, as Qt mirrors a
// layout; in a left-to-right one nothing moves. Called once the children are placed.
void MirrorForRightToLeft(QWidget& dialog);

// The OK button of the end-of-game dialogs: bitmap 139 at rest and 140 while pressed, copied
// pixel for pixel; exactly the bitmap's size (70 x 35). The default button, so Enter presses it.
class CBitmapOkButton : public QPushButton {
    Q_OBJECT

public:
    explicit CBitmapOkButton(QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The face of the end-of-game dialogs: the whole client area in RGB(45, 45, 185) and the line
// "Your result: %d." in RGB(97, 140, 238), centred across, its top at twice the text height,
// in the application's default font (not the dialog's own).
void PaintResultFace(QWidget& dialog, int result);
// "Your result: %1.", in the player's language.
QString ResultText(int result);
// Why a record file could not be used, in words for the player and in the player's language.
QString FaultReason(const RecordFault& fault);

class CFinish : public QDialog {
    Q_OBJECT

public:
    explicit CFinish(int result, QWidget* parent = nullptr);

    CBitmapOkButton* m_btnOK;
    int m_nResult;

protected:
    void paintEvent(QPaintEvent* event) override;
};
