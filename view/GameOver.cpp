// The end of a game (simple and tournament) and the two best-results commands.
//
// A result is compared with the table of the board's size and difficulty in "rec.dat" or
// "rect.dat". One that enters is stored under the name the player types; the table is read
// again for that, under an exclusive lock on the file, after the name dialog has closed, so a
// second copy of the game that wrote the same table meanwhile never loses its entry. The file
// is not held open or locked while a dialog waits for the player.
#include <QDir>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/Sound.h"
#include "results/Cp1252.h"
#include "results/EnterName.h"
#include "results/Finish.h"
#include "results/HighRes.h"
#include "results/ResultFile.h"
#include "view/MyQuorbixView.h"

namespace {

constexpr int kNoRank = 10;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using ResultFilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens (creating when missing) and locks a record file; null when it can be neither opened
// nor created, *error then holding the system's reason. A file system without locks still gets
// its result written.
ResultFilePtr OpenLocked(const char* fileName, int* error) {
    ResultFilePtr file(OpenResultFile(fileName));
    if (file) {
        LockResultFile(file.get());
        return file;
    }
    *error = errno != 0 ? errno : EIO;
    return file;
}

// The rank at which a result would enter its table now, 0..9, or 10 when it does not enter;
// -1 when the record file can be neither opened nor created (*error: the system's reason).
int RankOfResult(const char* fileName, int tableIndex, std::int32_t result, int* error) {
    ResultFilePtr file = OpenLocked(fileName, error);
    if (!file) {
        return -1;
    }
    ResultTable table;
    ReadResultTable(file.get(), tableIndex, table);
    return FindResultRank(table, result);
}

// Stores a result under a name (Windows-1252 bytes): the table is read again under the lock
// and the result goes in at the rank it has now. Returns 0 when stored or when it no longer
// enters (better results came in meanwhile), else the system's error number.
int StoreResult(const char* fileName, int tableIndex, std::int32_t result,
                const std::string& name) {
    int error = 0;
    ResultFilePtr file = OpenLocked(fileName, &error);
    if (!file) {
        return error;
    }
    ResultTable table;
    ReadResultTable(file.get(), tableIndex, table);
    const int rank = FindResultRank(table, result);
    if (rank >= kNoRank) {
        return 0;
    }
    InsertResult(table, rank, name.c_str(), result);
    errno = 0;
    if (!WriteResultTable(file.get(), tableIndex, table)) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

// Tells the player that the result could not be kept, with the file and the system's reason.
void TellNotSaved(QWidget* parent, const char* fileName, std::int32_t result, int error) {
    const QString path = QDir::toNativeSeparators(
        QDir::current().absoluteFilePath(QString::fromLocal8Bit(fileName)));
    const QString text =
        QStringLiteral(
            "Your result of %1 could not be saved.\n\nThe record file \"%2\" cannot "
            "be written: %3.")
            .arg(result)
            .arg(path, QString::fromLocal8Bit(std::strerror(error)));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"), text, QMessageBox::Ok, parent);
    box.exec();
}

// Asks for the name of a result that enters (Esc or the close box give an empty name) and
// stores it.
void EnterAndStore(QWidget* parent, const ViewServices& services, std::int16_t soundOff,
                   const char* fileName, int tableIndex, std::int32_t result) {
    std::string name;
    {
        CEnterName dialog(soundOff, result, services.store, services.sound, parent);
        if (dialog.exec() == QDialog::Accepted) {
            name = cp1252::FromUtf8(dialog.GetName().toStdString());
        }
    }
    if (const int error = StoreResult(fileName, tableIndex, result, name); error != 0) {
        TellNotSaved(parent, fileName, result, error);
    }
}

}  // namespace

// The steps both game types share: the rank in the table of the board's size and difficulty,
// the name dialog for a result that enters, otherwise the game-over notice (the painted dialog
// with the result for a simple game, the plain message box for a tournament). The session
// starts the new game afterwards.
void CMyQuorbixView::EndOfGame(bool tournament, int sizeIndex, int difficulty,
                               std::int32_t result) {
    const char* fileName = tournament ? kTournamentResultFile : kSimpleResultFile;
    const int tableIndex = ResultTableIndex(sizeIndex, difficulty + 1);
    int error = 0;
    const int rank = RankOfResult(fileName, tableIndex, result, &error);
    const std::int16_t soundOff = m_services.sound && m_services.sound->isEnabled() ? 0 : 1;
    if (rank < 0) {
        TellNotSaved(this, fileName, result, error);
    } else if (rank < kNoRank) {
        EnterAndStore(this, m_services, soundOff, fileName, tableIndex, result);
    } else {
        if (m_services.sound)
            m_services.sound->Play(platform::SoundId::Best);
        if (tournament) {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"),
                            QStringLiteral("Game Over."), QMessageBox::Ok, this);
            box.exec();
        } else {
            CFinish dialog(result, this);
            dialog.exec();
        }
    }
}

void CMyQuorbixView::ShowBestResults(bool tournament) {
    const CGameSession& s = m_session;
    CHighRes dialog(s.m_nSize, s.m_nDifficulty + 1, tournament ? 1 : 0, this);
    dialog.exec();
}
