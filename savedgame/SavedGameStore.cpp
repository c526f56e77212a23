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

#include "files/WholeFile.h"

namespace settings {

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What is wrong with a saved game that cannot be restored, in the player's language.
QString FaultText(engine::SavedGameError fault) {
    using engine::SavedGameError;
    const char* text = nullptr;
    switch (fault) {
        case SavedGameError::None:
            return {};
        case SavedGameError::TooShort:
            text = QT_TRANSLATE_NOOP("SavedGame", "too short to be a saved game");
            break;
        case SavedGameError::Foreign:
            text = QT_TRANSLATE_NOOP("SavedGame", "not a saved game of Quorbix");
            break;
        case SavedGameError::FutureVersion:
            text = QT_TRANSLATE_NOOP("SavedGame", "saved by a later version of the game");
            break;
        case SavedGameError::BadLength:
            text = QT_TRANSLATE_NOOP("SavedGame", "its length does not match its contents");
            break;
        case SavedGameError::BadChecksum:
            text = QT_TRANSLATE_NOOP("SavedGame", "damaged (checksum mismatch)");
            break;
        case SavedGameError::BadField:
            text = QT_TRANSLATE_NOOP("SavedGame", "a value is out of range");
            break;
        case SavedGameError::BadBoard:
            text = QT_TRANSLATE_NOOP("SavedGame", "the board is not one that can be played");
            break;
    }
    if (text == nullptr)
        return QString::fromLatin1(engine::Describe(fault));
    return QCoreApplication::translate("SavedGame", text);
}

// Makes the folder and any missing folder above it, each 0700: the state of one user's games
// is no one else's business. Empty when it is there, else why not.
QString MakeFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    for (qsizetype end = 1; end <= clean.size(); ++end) {
        if (end < clean.size() && clean[end] != QLatin1Char('/')) {
            continue;
        }
        const QByteArray local = QFile::encodeName(clean.left(end));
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

}  // namespace

QString DefaultStateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return QDir::cleanPath(base + QStringLiteral("/quorbix"));
}

SavedGameStore::SavedGameStore(QString folder, Report report)
    : m_folder(std::move(folder)), m_report(std::move(report)) {}

QString SavedGameStore::path() const {
    return m_folder + QLatin1Char('/') + QLatin1String(kFileName);
}

QString SavedGameStore::asidePath() const {
    return m_folder + QLatin1Char('/') + QLatin1String(kAsideName);
}

void SavedGameStore::Tell(const QString& text) const {
    const std::string line = text.toStdString();
    if (m_report) {
        m_report(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

bool SavedGameStore::Save(const CPuzzle& puzzle, const engine::SavedGameSettings& settings) {
    engine::SavedGameBytes bytes;
    if (!engine::EncodeSavedGame(puzzle, settings, bytes)) {
        //: A line on the terminal; %1 the saved game's file.
        Tell(QCoreApplication::translate(
                 "SavedGame",
                 "quorbix: saved game %1: not saved: the game's state cannot be restored as it "
                 "stands")
                 .arg(path()));
        return false;
    }
    if (const QString why = MakeFolder(m_folder); !why.isEmpty()) {
        //: A line on the terminal; %1 the saved game's file, %2 the system's reason.
        Tell(QCoreApplication::translate(
                 "SavedGame", "quorbix: saved game %1: not saved: the folder cannot be made: %2")
                 .arg(path(), why));
        return false;
    }
    // Replaced whole or not at all: a failed write leaves the saved game that was there.
    if (const int error =
            files::PutWhole(QFile::encodeName(path()).toStdString(), bytes.bytes.data(), bytes.size,
                            files::Existing::Replace, 0600);
        error != 0) {
        Tell(QCoreApplication::translate("SavedGame", "quorbix: saved game %1: not saved: %2")
                 .arg(path(), SystemReason(error)));
        return false;
    }
    return true;
}

SavedGameStore::LoadOutcome SavedGameStore::Load(CPuzzle& puzzle,
                                                 engine::SavedGameSettings& settings) {
    // Opened without waiting (a FIFO in its place must not hold up the start) and read only
    // when it is a regular file of a saved game's size at most.
    const QByteArray local = QFile::encodeName(path());
    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return LoadOutcome::Missing;
        }
        Tell(QCoreApplication::translate("SavedGame", "quorbix: saved game %1: cannot be read: %2")
                 .arg(path(), SystemReason(errno)));
        return LoadOutcome::Refused;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Tell(QCoreApplication::translate(
                 "SavedGame", "quorbix: saved game %1: cannot be read: it is not a regular file")
                 .arg(path()));
        return LoadOutcome::Refused;
    }
    std::uint8_t buffer[engine::kSavedGameMaxBytes + 1];
    std::size_t got = 0;
    int error = 0;
    while (got < sizeof buffer) {
        const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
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
        Tell(QCoreApplication::translate("SavedGame", "quorbix: saved game %1: cannot be read: %2")
                 .arg(path(), SystemReason(error)));
        return LoadOutcome::Refused;
    }
    const engine::SavedGameError fault =
        engine::DecodeSavedGame(std::span<const std::uint8_t>(buffer, got), puzzle, settings);
    if (fault != engine::SavedGameError::None) {
        //: A line on the terminal; %1 the saved game's file, %2 what is wrong with it.
        Tell(QCoreApplication::translate("SavedGame", "quorbix: saved game %1: not restored: %2")
                 .arg(path(), FaultText(fault)));
        return LoadOutcome::Refused;
    }
    return LoadOutcome::Loaded;
}

bool SavedGameStore::RestoreMatching(const engine::SavedGameSettings& current, CPuzzle& puzzle) {
    CPuzzle saved = puzzle;
    engine::SavedGameSettings settings;
    switch (Load(saved, settings)) {
        case LoadOutcome::Missing:
            return false;
        case LoadOutcome::Refused:
            SetAside();
            return false;
        case LoadOutcome::Loaded:
            break;
    }
    if (settings.sizeIndex != current.sizeIndex || settings.difficulty != current.difficulty ||
        settings.gameType != current.gameType) {
        Tell(QCoreApplication::translate(
                 "SavedGame",
                 "quorbix: saved game %1: not restored: it is of another board size, difficulty "
                 "or game type; set aside")
                 .arg(path()));
        SetAside();
        return false;
    }
    puzzle = saved;
    return true;
}

void SavedGameStore::SetAside() {
    const QByteArray from = QFile::encodeName(path());
    const QByteArray to = QFile::encodeName(asidePath());
    if (::rename(from.constData(), to.constData()) != 0 && errno != ENOENT) {
        Tell(QCoreApplication::translate("SavedGame",
                                         "quorbix: saved game %1: cannot be set aside: %2")
                 .arg(path(), SystemReason(errno)));
    }
}

bool SavedGameStore::Remove() {
    const QByteArray local = QFile::encodeName(path());
    if (::unlink(local.constData()) != 0 && errno != ENOENT) {
        Tell(QCoreApplication::translate("SavedGame",
                                         "quorbix: saved game %1: cannot be removed: %2")
                 .arg(path(), SystemReason(errno)));
        return false;
    }
    return true;
}

}  // namespace settings
