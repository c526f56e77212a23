#include "results/HighRes.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/FreedMemory.h"
#include "records/Cp1252.h"
#include "records/RecordBook.h"
#include "results/Finish.h"
#include "results/Waiting.h"

namespace {

constexpr int kSizeEdges[6] = {7, 8, 9, 10, 11, 12};
constexpr int kSizeTops[6] = {17, 35, 53, 71, 89, 106};
// The difficulties by the names the Game menu gives them too (one context for both).
constexpr const char* kDiffTexts[3] = {
    //: A difficulty (the fewest colours of tiles). A button of about 6 letters' room.
    QT_TRANSLATE_NOOP("Difficulty", "Easy"),
    //: A difficulty (between Easy and Hard). A button of about 6 letters' room.
    QT_TRANSLATE_NOOP("Difficulty", "Middle"),
    //: A difficulty (the most colours of tiles). A button of about 6 letters' room.
    QT_TRANSLATE_NOOP("Difficulty", "Hard")};
constexpr int kDiffLefts[3] = {103, 155, 207};

QPushButton* MakeChoiceButton(const QString& text, const QRect& geometry, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setCheckable(true);
    button->setAutoExclusive(false);
    button->setAutoDefault(false);
    // Tab reaches the choices too, so every table can be looked at with the keyboard alone.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* MakeText(const QString& text, Qt::Alignment align, const QRect& geometry, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

// The stored name bytes up to the first zero (at most ten), decoded for display.
QString DisplayName(const CResult& entry) {
    const char* end = std::find(entry.m_szName, entry.m_szName + 10, '\0');
    return QString::fromStdString(cp1252::ToUtf8(std::string_view(entry.m_szName, end)));
}

}  // namespace

CHighRes::CHighRes(IRecordBook& records, int sizeIndex, int diffIndex, int tournament,
                   QWidget* parent)
    : QDialog(parent),
      m_nDiff(diffIndex),
      m_nSize(sizeIndex),
      m_szFile{},
      m_records(records),
      m_bTournament(tournament != 0) {
    std::strncpy(m_szFile, tournament != 0 ? kTournamentResultFile : kSimpleResultFile,
                 sizeof m_szFile - 1);

    //: The title of the table of the ten best results.
    setWindowTitle(tr("Best results"));
    setFont(DialogFont(8));
    const DialogUnits du(font());
    setFixedSize(du.x(264), du.y(253));

    // OK and Cancel come first: OK holds the focus when the dialog opens.
    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setGeometry(du.rect(7, 232, 50, 14));
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setGeometry(du.rect(207, 232, 50, 14));
    m_btnCancel->setAutoDefault(false);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    //: The frame around the board-size buttons (7 x 7 to 12 x 12); about 9 letters' room.
    (new QGroupBox(tr("Sizes"), this))->setGeometry(du.rect(18, 7, 56, 123));
    //: The frame around the buttons Easy, Middle, Hard.
    (new QGroupBox(tr("Difficulty"), this))->setGeometry(du.rect(96, 7, 154, 26));

    for (int i = 0; i < 6; ++i) {
        //: A board size: columns by rows ("7 x 7"); the board is square.
        const QString size = tr("%1 x %2").arg(kSizeEdges[i]).arg(kSizeEdges[i]);
        m_btnSize[i] = MakeChoiceButton(size, du.rect(25, kSizeTops[i], 39, 10), this);
        connect(m_btnSize[i], &QPushButton::clicked, this, [this, i] { OnSize(i); });
    }
    for (int i = 0; i < 3; ++i) {
        m_btnDiff[i] = MakeChoiceButton(QCoreApplication::translate("Difficulty", kDiffTexts[i]),
                                        du.rect(kDiffLefts[i], 17, 31, 10), this);
        connect(m_btnDiff[i], &QPushButton::clicked, this, [this, i] { OnDiff(i); });
    }

    //: The heading of the column of players' names.
    MakeText(tr("Name"), Qt::AlignLeft, du.rect(93, 37, 57, 8), this);
    //: The heading of the column of points scored.
    MakeText(tr("Result"), Qt::AlignHCenter, du.rect(166, 37, 73, 8), this);
    for (int k = 0; k < 10; ++k) {
        m_stName[k] = MakeText(QString(), Qt::AlignLeft, du.rect(93, 53 + 17 * k, 57, 8), this);
        m_stResult[k] =
            MakeText(QString(), Qt::AlignHCenter, du.rect(166, 53 + 17 * k, 73, 8), this);
    }

    // Under the table: why the rows show no results when the file could not be read.
    m_stFault = MakeText(QString(), Qt::AlignLeft, du.rect(7, 216, 250, 14), this);
    m_stFault->setWordWrap(true);
    m_stFault->hide();

    MirrorForRightToLeft(*this);
    m_btnOK->setFocus();
    CheckDiffButton();
    CheckSizeButton();
    LoadTable();
}

CHighRes::~CHighRes() {
    platform::ReleaseFreedMemoryLater();
}

void CHighRes::CheckSizeButton() {
    for (int i = 0; i < 6; ++i) {
        m_btnSize[i]->setChecked(i == m_nSize);
    }
}

void CHighRes::CheckDiffButton() {
    for (int i = 0; i < 3; ++i) {
        m_btnDiff[i]->setChecked(i == m_nDiff);
    }
}

void CHighRes::LoadTable() {
    for (int k = 0; k < 10; ++k) {
        m_stName[k]->clear();
        m_stResult[k]->clear();
    }
    if (m_nSize < 0 || m_nSize > 5 || m_nDiff < 0 || m_nDiff > 2) {
        return;
    }
    // Read off the GUI thread: the file may be locked elsewhere for a moment.
    const int tableIndex = ResultTableIndex(m_nSize, m_nDiff);
    const TableAnswer table =
        results::WhileWaiting([&] { return m_records.ReadTable(m_bTournament, tableIndex); });
    for (int k = 0; k < 10; ++k) {
        if (table.fault) {
            // The rows of a new file, and one line under the table that says why.
            m_stName[k]->setText(QStringLiteral("          "));
            m_stResult[k]->setText(QStringLiteral("0"));
            continue;
        }
        m_stName[k]->setText(DisplayName(table.entries[k]));
        // Shown as the unsigned value of the stored 32 bits.
        m_stResult[k]->setText(
            QString::number(static_cast<std::uint32_t>(table.entries[k].m_nResult)));
    }
    if (table.fault) {
        //: %1 says why, e.g. "Permission denied".
        m_stFault->setText(tr("The results could not be read: %1.").arg(FaultReason(table.fault)));
        m_stFault->setToolTip(QString::fromLocal8Bit(table.fault.path));
    }
    m_stFault->setVisible(static_cast<bool>(table.fault));
}

void CHighRes::OnSize(int sizeIndex) {
    m_nSize = sizeIndex;
    CheckSizeButton();
    LoadTable();
}

void CHighRes::OnDiff(int diffIndex) {
    m_nDiff = diffIndex;
    CheckDiffButton();
    LoadTable();
}
