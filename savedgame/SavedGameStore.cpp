/*
 * Keeps one unfinished game on disk and decides at start which kept game comes back into play.
 * Save encodes the game in memory first and only then replaces the file at path(), while Load and
 * RestoreMatching both read through LoadFrom, which decodes into the caller's objects.
 * RestoreMatching moves whole files by rename between path(), the aside file and one slot for each
 * combination of settings, so no game is rewritten at start. ClaimGame has to run before these
 * calls for its guest flag to hold them back. Faults end as a line sent through Tell and a result
 * the caller can act on.
 */
#include "savedgame/SavedGameStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "files/WholeFile.h"

namespace settings {

namespace {

// strerror answers in the locale's encoding, hence the conversion, and the QString keeps its own
// copy of a buffer that a later strerror call may reuse.
QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes the folder and any missing folder above it, each 0700: the state of one user's games
// is no one else's business. Empty when it is there, else why not.
QString MakeFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    // Walks the path one prefix at a time, parents first, because mkdir makes only the last
    // component. For /home/u the loop skips to end 5 and makes /home, then at end 7 makes /home/u.
    // Starting at 1 avoids an empty prefix for the leading slash, and the size test keeps the
    // index inside the string.
    for (qsizetype end = 1; end <= clean.size(); ++end) {
        if (end < clean.size() && clean[end] != QLatin1Char('/')) {
            continue;
        }
        const QByteArray local = QFile::encodeName(clean.left(end));
        // Folders already there are expected and keep the mode they have. EEXIST also comes back
        // for a plain file of that name, which is why the result is checked with stat after the
        // loop.
        if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST) {
            return SystemReason(errno);
        }
    }
    struct stat info {};
    if (::stat(QFile::encodeName(clean).constData(), &info) != 0) {
        return SystemReason(errno);
    }
    return S_ISDIR(info.st_mode) ? QString() : SystemReason(ENOTDIR);
}

// What is wrong with a saved game that cannot be restored, in the player's language.
QString FaultText(engine::SavedGameError fault) {
    if (fault == engine::SavedGameError::None)
        return {};
    // The English text from Describe is itself the translation key, so a language without an entry
    // shows that text.
    return QCoreApplication::translate("SavedGame", engine::Describe(fault));
}
}  // namespace

QString DefaultStateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    // cleanPath removes the double slash left by a base that ends in one: /srv/state/ gives
    // /srv/state/quorbix.
    return QDir::cleanPath(base + QStringLiteral("/quorbix"));
}

SavedGameStore::SavedGameStore(QString folder, Report report)
    : m_folder(std::move(folder)), m_report(std::move(report)) {}

SavedGameStore::~SavedGameStore() {
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
    }
}

// The descriptor is taken out of the other store and replaced by -1, so the other's destructor
// does not close it and drop the lock this store now owns.
SavedGameStore::SavedGameStore(SavedGameStore&& other) noexcept
    : m_folder(std::move(other.m_folder)),
      m_report(std::move(other.m_report)),
      m_notKept(std::move(other.m_notKept)),
      m_lockFd(std::exchange(other.m_lockFd, -1)),
      m_bGuest(other.m_bGuest) {}

bool SavedGameStore::ClaimGame() {
    // A second call keeps the lock already held instead of opening the file again.
    if (m_lockFd >= 0) {
        return true;
    }
    if (const QString why = MakeFolder(m_folder); !why.isEmpty()) {
        return true;  // nothing can be kept here anyway; Save says why
    }
    const QByteArray local = QFile::encodeName(m_folder + QLatin1Char('/') + kLockName);
    // The file's contents are never used, only its lock. O_CLOEXEC keeps a program started from
    // this one from inheriting the descriptor and holding the lock after this store is gone.
    const int fd = ::open(local.constData(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return true;
    }
    // A lock of the open file itself where the system has them, so two stores of one process
    // exclude each other as two processes do; never waited for.
    struct flock lock {};
    // The zeroed start and length mean the whole file, whatever its size, and the zeroed pid is
    // required by F_OFD_SETLK.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    int result = ::fcntl(fd, F_OFD_SETLK, &lock);
    // EINVAL is how a kernel without open file locks answers, so the older lock, which belongs to
    // the process, is tried instead.
    if (result != 0 && errno == EINVAL) {
        result = ::fcntl(fd, F_SETLK, &lock);
    }
    if (result == 0) {
        // The descriptor stays open until the destructor, since closing it would release the lock.
        m_lockFd = fd;
        return true;
    }
    // Taken before close, which may change errno.
    const int error = errno;
    ::close(fd);
    // Either code may mean that another holder has the lock. Only this case makes the store a
    // guest.
    if (error == EAGAIN || error == EACCES) {
        m_bGuest = true;
        return false;
    }
    return true;
}

QString SavedGameStore::path() const {
    return m_folder + QLatin1Char('/') + QLatin1String(kFileName);
}

QString SavedGameStore::asidePath() const {
    return m_folder + QLatin1Char('/') + QLatin1String(kAsideName);
}

QString SavedGameStore::asidePath(const engine::SavedGameSettings& settings) const {
    // game-9x9-1-t.sav: the board's edge, the difficulty index 0..2, simple or tournament.
    const int edge = settings.sizeIndex + 7;
    // One arg call fills both %1 markers, so size index 2 gives 9x9.
    return m_folder + QStringLiteral("/game-%1x%1-%2-%3.sav")
                          .arg(edge)
                          .arg(engine::IndexOf(settings.difficulty))
                          .arg(settings.gameType != 0 ? QLatin1Char('t') : QLatin1Char('s'));
}

bool SavedGameStore::HasMoves(const CPuzzle& puzzle) {
    return puzzle.Score() > 0 || puzzle.Level() > 0;
}

void SavedGameStore::Tell(const QString& what) const {
    Tell(path(), what);
}

// Both texts go into a single arg call, so a percent sign and digit inside the file's path is not
// taken for a marker and filled with the message.
void SavedGameStore::Tell(const QString& file, const QString& what) const {
    //: A line on the terminal; %1 the saved game's file, %2 what happened to it.
    const std::string line = QCoreApplication::translate("SavedGame", "quorbix: saved game %1: %2")
                                 .arg(file, what)
                                 .toStdString();
    if (m_report) {
        m_report(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

bool SavedGameStore::Save(const CPuzzle& puzzle, const engine::SavedGameSettings& settings) {
    if (m_bGuest) {
        return true;  // the other copy's game is not written over; this one is not kept
    }
    // Encoding comes before any work on the disk, so a game that is refused here leaves the folder
    // and the earlier saved game as they were.
    engine::SavedGameBytes bytes;
    if (!engine::EncodeSavedGame(puzzle, settings, bytes)) {
        Tell(QCoreApplication::translate(
            "SavedGame", "not saved: the game's state cannot be restored as it stands"));
        return false;
    }
    if (const QString why = MakeFolder(m_folder); !why.isEmpty()) {
        Tell(QCoreApplication::translate("SavedGame", "not saved: the folder cannot be made: %1")
                 .arg(why));
        if (m_notKept)
            m_notKept(why);
        return false;
    }
    // Replaced whole or not at all: a failed write leaves the saved game that was there.
    if (const int error =
            files::PutWhole(QFile::encodeName(path()).toStdString(), bytes.bytes.data(), bytes.size,
                            files::Existing::Replace, 0600);
        error != 0) {
        const QString why = SystemReason(error);
        Tell(QCoreApplication::translate("SavedGame", "not saved: %1").arg(why));
        if (m_notKept)
            m_notKept(why);
        return false;
    }
    return true;
}

SavedGameStore::LoadOutcome SavedGameStore::Load(CPuzzle& puzzle,
                                                 engine::SavedGameSettings& settings) {
    return LoadFrom(path(), puzzle, settings, true);
}

// Neither output changes before DecodeSavedGame succeeds, so every early return leaves the
// caller's game intact. With tell false a refusal has the same outcome but prints no line.
SavedGameStore::LoadOutcome SavedGameStore::LoadFrom(const QString& file, CPuzzle& puzzle,
                                                     engine::SavedGameSettings& settings,
                                                     bool tell) {
    const auto refused = [&](const QString& why) {
        if (tell) {
            Tell(file, why);
        }
        return LoadOutcome::Refused;
    };
    // Opened without waiting (a FIFO in its place must not hold up the start) and read only
    // when it is a regular file of a saved game's size at most.
    const QByteArray local = QFile::encodeName(file);
    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as no saved game, which also covers a folder not made yet. Other
        // failures, such as a denied permission, are refusals.
        if (errno == ENOENT) {
            return LoadOutcome::Missing;
        }
        return refused(QCoreApplication::translate("SavedGame", "cannot be read: %1")
                           .arg(SystemReason(errno)));
    }
    struct stat info {};
    // The open descriptor is examined, not the path, so the file checked is the very one read
    // below even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refused(
            QCoreApplication::translate("SavedGame", "cannot be read: it is not a regular file"));
    }
    // One byte more than the largest saved game. A 12 by 12 board takes 12 + 22 + 144 + 4 = 182
    // bytes; the spare byte lets a longer file reach the decoder as too long instead of being cut
    // to a length that fits.
    std::uint8_t buffer[engine::kSavedGameMaxBytes + 1];
    std::size_t got = 0;
    int error = 0;
    while (got < sizeof buffer) {
        const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
        // A read interrupted by a signal is repeated. A short read also goes round again, and only
        // zero bytes, an error or a full buffer ends the loop.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = errno;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (error != 0) {
        return refused(QCoreApplication::translate("SavedGame", "cannot be read: %1")
                           .arg(SystemReason(error)));
    }
    const engine::SavedGameError fault =
        engine::DecodeSavedGame(std::span<const std::uint8_t>(buffer, got), puzzle, settings);
    if (fault != engine::SavedGameError::None) {
        return refused(
            QCoreApplication::translate("SavedGame", "not restored: %1").arg(FaultText(fault)));
    }
    return LoadOutcome::Loaded;
}

bool SavedGameStore::RestoreMatching(const engine::SavedGameSettings& current, CPuzzle& puzzle) {
    if (m_bGuest) {
        return false;
    }
    // Decoding goes into a copy, so the caller's board stays as it is when the saved game turns
    // out to have other settings. Copying the current puzzle also carries its hint setting over.
    CPuzzle saved = puzzle;
    engine::SavedGameSettings settings;
    switch (Load(saved, settings)) {
        case LoadOutcome::Missing:
            break;
        case LoadOutcome::Refused:
            // Moved away so that the next Save does not replace it, after which the slot for the
            // current settings still gets its chance.
            SetAside();
            break;
        case LoadOutcome::Loaded:
            // The tileset is not compared: a game saved with another one is still restored and
            // brings its own tileset along.
            if (settings.sizeIndex == current.sizeIndex &&
                settings.difficulty == current.difficulty &&
                settings.gameType == current.gameType) {
                puzzle = saved;
                return true;
            }
            Park(saved, settings);
            break;
    }

    // A game set aside earlier for these settings comes back, and is the saved game again.
    const QString slot = asidePath(current);
    CPuzzle waiting = puzzle;
    // The settings inside the file are compared again, because the slot's name alone does not
    // prove what it holds.
    if (LoadFrom(slot, waiting, settings, true) != LoadOutcome::Loaded ||
        settings.sizeIndex != current.sizeIndex || settings.difficulty != current.difficulty ||
        settings.gameType != current.gameType) {
        return false;
    }
    const QByteArray from = QFile::encodeName(slot);
    const QByteArray to = QFile::encodeName(path());
    if (::rename(from.constData(), to.constData()) != 0) {
        Tell(slot, QCoreApplication::translate("SavedGame", "cannot be restored: %1")
                       .arg(SystemReason(errno)));
        return false;
    }
    // Assigned only after the rename, so a restored game is also the one at path() that later
    // saves replace and Remove deletes.
    puzzle = waiting;
    return true;
}

// Expects `saved` to be the game now at path(), since it moves that file and not the object. A
// game with moves replaces whatever waits in the slot.
void SavedGameStore::Park(const CPuzzle& saved, const engine::SavedGameSettings& settings) {
    const QString slot = asidePath(settings);
    if (!HasMoves(saved)) {
        // A new board nobody has moved on is worth nothing beside a game with moves.
        CPuzzle there = saved;
        engine::SavedGameSettings thereSettings;
        // Read without a line, as an empty or unreadable slot is no fault here: the new board then
        // simply takes the place.
        if (LoadFrom(slot, there, thereSettings, false) == LoadOutcome::Loaded && HasMoves(there)) {
            Remove();
            return;
        }
    }
    Tell(QCoreApplication::translate(
             "SavedGame",
             "not restored: it is of another board size, difficulty or game type; "
             "set aside as %1")
             .arg(slot));
    const QByteArray from = QFile::encodeName(path());
    const QByteArray to = QFile::encodeName(slot);
    // rename replaces an older file in the slot in one step. ENOENT means the saved game has
    // already gone, so there is nothing to move.
    if (::rename(from.constData(), to.constData()) != 0 && errno != ENOENT) {
        Tell(QCoreApplication::translate("SavedGame", "cannot be set aside: %1")
                 .arg(SystemReason(errno)));
    }
}

void SavedGameStore::SetAside() {
    if (m_bGuest) {
        return;
    }
    const QByteArray from = QFile::encodeName(path());
    const QByteArray to = QFile::encodeName(asidePath());
    if (::rename(from.constData(), to.constData()) != 0 && errno != ENOENT) {
        Tell(QCoreApplication::translate("SavedGame", "cannot be set aside: %1")
                 .arg(SystemReason(errno)));
    }
}

bool SavedGameStore::Remove() {
    // A guest gets true although the file stays, so the caller sees no failure for a game that
    // belongs to the other copy.
    if (m_bGuest) {
        return true;
    }
    const QByteArray local = QFile::encodeName(path());
    if (::unlink(local.constData()) != 0 && errno != ENOENT) {
        Tell(QCoreApplication::translate("SavedGame", "cannot be removed: %1")
                 .arg(SystemReason(errno)));
        return false;
    }
    return true;
}

}  // namespace settings
