#include "savedgame/SavedGameStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

void SavedGameStore::Tell(const QString& what) const {
    const std::string line =
        QStringLiteral("quorbix: saved game %1: %2").arg(path(), what).toStdString();
    if (m_report) {
        m_report(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

bool SavedGameStore::Save(const CPuzzle& puzzle, const engine::SavedGameSettings& settings) {
    engine::SavedGameBytes bytes;
    if (!engine::EncodeSavedGame(puzzle, settings, bytes)) {
        Tell(QStringLiteral("not saved: the game's state cannot be restored as it stands"));
        return false;
    }
    if (const QString why = MakeFolder(m_folder); !why.isEmpty()) {
        Tell(QStringLiteral("not saved: the folder cannot be made: %1").arg(why));
        return false;
    }
    // Replaced whole or not at all: a failed write leaves the saved game that was there.
    if (const int error =
            files::PutWhole(QFile::encodeName(path()).toStdString(), bytes.bytes.data(), bytes.size,
                            files::Existing::Replace, 0600);
        error != 0) {
        Tell(QStringLiteral("not saved: %1").arg(SystemReason(error)));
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
        Tell(QStringLiteral("cannot be read: %1").arg(SystemReason(errno)));
        return LoadOutcome::Refused;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Tell(QStringLiteral("cannot be read: it is not a regular file"));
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
        Tell(QStringLiteral("cannot be read: %1").arg(SystemReason(error)));
        return LoadOutcome::Refused;
    }
    const engine::SavedGameError fault =
        engine::DecodeSavedGame(std::span<const std::uint8_t>(buffer, got), puzzle, settings);
    if (fault != engine::SavedGameError::None) {
        Tell(QStringLiteral("not restored: %1").arg(QString::fromLatin1(engine::Describe(fault))));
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
        Tell(
            QStringLiteral("not restored: it is of another board size, difficulty or game "
                           "type; set aside"));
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
        Tell(QStringLiteral("cannot be set aside: %1").arg(SystemReason(errno)));
    }
}

bool SavedGameStore::Remove() {
    const QByteArray local = QFile::encodeName(path());
    if (::unlink(local.constData()) != 0 && errno != ENOENT) {
        Tell(QStringLiteral("cannot be removed: %1").arg(SystemReason(errno)));
        return false;
    }
    return true;
}

}  // namespace settings
