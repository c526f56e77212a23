// The best-results dialog ("Best results"): one table of ten names and results at a time, from
// "rec.dat" (simple games) or "rect.dat" (tournament games), chosen with six board-size buttons
// and three difficulty buttons. It only reads the record file (creating it when missing), and
// only through the record book.
#pragma once

#include <QDialog>

class IRecordBook;
class QLabel;
class QPushButton;

class CHighRes : public QDialog {
    Q_OBJECT

public:
    // sizeIndex 0..5 (7 x 7 .. 12 x 12), diffIndex 0..2 (Easy, Middle, Hard); a nonzero
    // tournament flag shows "rect.dat", otherwise "rec.dat". The table of the given size and
    // difficulty is shown at once. The book outlives the dialog.
    CHighRes(IRecordBook& records, int sizeIndex, int diffIndex, int tournament,
             QWidget* parent = nullptr);
    // Gives the memory of the closed dialog back to the system (see FreedMemory.h).
    ~CHighRes() override;

    // Marks the button of m_nSize (m_nDiff) and clears the others of its kind; with a value out
    // of range none is marked.
    void CheckSizeButton();
    void CheckDiffButton();
    // Fills the twenty text fields from the table of m_nSize and m_nDiff. A record file that
    // cannot be read shows the rows of a new file (ten blanks, 0) and, under the table, a line
    // saying that the results could not be read and why; a file that another program keeps
    // locked is read without the lock.
    void LoadTable();

    // The buttons "7 x 7" .. "12 x 12" and "Easy", "Middle", "Hard"; pressed-looking when
    // marked. Each stands alone: the dialog sets every mark itself.
    QPushButton* m_btnSize[6];
    QPushButton* m_btnDiff[3];
    QLabel* m_stName[10];
    QLabel* m_stResult[10];
    QLabel* m_stFault = nullptr;  // under the table; shown only when the file could not be read
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    int m_nDiff;
    int m_nSize;
    char m_szFile[16];

private:
    IRecordBook& m_records;
    bool m_bTournament;
    void OnSize(int sizeIndex);
    void OnDiff(int diffIndex);
};
