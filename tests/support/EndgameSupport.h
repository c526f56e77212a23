// Helpers of the end-of-game tests: typing into a dialog, a record book in memory, a scratch
// current folder, and byte-level access to the record files. (The modal driver and the recording
// sound player are in TestSupport.h.)
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "records/RecordBook.h"
#include "records/ResultFile.h"
#include "tests/support/TestSupport.h"

namespace test_support {

// Types text key by key; characters beyond ASCII arrive as key presses carrying their text,
// the way a keyboard layout delivers them.
inline void TypeText(QWidget* widget, const QString& text) {
    for (char32_t ch : text.toUcs4()) {
        if (ch >= 0x20 && ch < 0x7F) {
            QTest::keyClick(widget, static_cast<char>(ch));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&ch, 1),
                                Qt::NoModifier);
        }
    }
}

// A record book whose answers are set by the test: one table per game type and index, and a
// fault that each operation may be told to give.
class MemoryRecordBook : public IRecordBook {
public:
    RankAnswer RankOf(bool tournament, int tableIndex, std::int32_t result) override {
        ++rankCalls;
        RankAnswer answer;
        answer.fault = rankFault;
        if (!rankFault || rankFault.error == EACCES) {
            ResultTable table;
            Copy(tournament, tableIndex, table);
            answer.rank = FindResultRank(table, result);
        }
        return answer;
    }
    StoreAnswer Store(bool tournament, int tableIndex, std::int32_t result,
                      std::string_view name) override {
        ++storeCalls;
        StoreAnswer answer;
        if (storeFault) {
            answer.fault = storeFault;
            return answer;
        }
        ResultTable table;
        Copy(tournament, tableIndex, table);
        answer.rank = FindResultRank(table, result);
        const std::string terminated(name.substr(0, 10));
        InsertResult(table, answer.rank, terminated.c_str(), result);
        std::copy(std::begin(table), std::end(table), tables[{tournament, tableIndex}].begin());
        return answer;
    }
    TableAnswer ReadTable(bool tournament, int tableIndex) override {
        TableAnswer answer;
        answer.fault = readFault;
        if (!readFault) {
            answer.entries = tables[{tournament, tableIndex}];
        }
        return answer;
    }

    static RecordFault Fault(RecordFault::Kind kind, int error) {
        RecordFault fault;
        fault.kind = kind;
        fault.error = error;
        fault.path = "/records/rec.dat";
        return fault;
    }

    std::map<std::pair<bool, int>, ShownTable> tables;
    RecordFault rankFault;  // EACCES: the rank is still given, as for a read-only file
    RecordFault storeFault;
    RecordFault readFault;
    int rankCalls = 0;
    int storeCalls = 0;

private:
    void Copy(bool tournament, int tableIndex, ResultTable& table) {
        const ShownTable& shown = tables[{tournament, tableIndex}];
        std::copy(shown.begin(), shown.end(), std::begin(table));
    }
};

// A fresh, empty current folder for one test; the previous one comes back afterwards.
class ScratchFolder {
public:
    ScratchFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~ScratchFolder() { QDir::setCurrent(m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

inline QByteArray ReadBytes(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// 14 bytes of one record as the file holds it.
inline QByteArray RecordBytes(const QByteArray& file, int tableIndex, int rank) {
    return file.mid(140 * tableIndex + 14 * rank, 14);
}

// A record as the file should hold it: the name bytes (zero-padded to ten) and the result.
inline QByteArray Record(std::string_view name, std::int32_t result) {
    QByteArray bytes(14, '\0');
    for (std::size_t i = 0; i < name.size() && i < 10; ++i) {
        bytes[static_cast<int>(i)] = name[i];
    }
    const auto u = static_cast<std::uint32_t>(result);
    for (int i = 0; i < 4; ++i) {
        bytes[10 + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Writes a whole table: the given entries from rank 0, the rest default (ten blanks, 0).
struct Entry {
    std::string name;
    std::int32_t result;
};
inline bool WriteTable(const char* fileName, int tableIndex, const std::vector<Entry>& entries) {
    std::FILE* file = OpenResultFile(fileName);
    if (file == nullptr) {
        return false;
    }
    ResultTable table;
    for (CResult& entry : table) {
        std::snprintf(entry.m_szName, sizeof entry.m_szName, "%s", "          ");
    }
    for (std::size_t r = 0; r < entries.size() && r < 10; ++r) {
        std::snprintf(table[r].m_szName, sizeof table[r].m_szName, "%.10s",
                      entries[r].name.c_str());
        table[r].m_nResult = entries[r].result;
    }
    const bool ok = WriteResultTable(file, tableIndex, table);
    std::fclose(file);
    return ok;
}

// What a second copy of the game does when its result enters: read, insert, write.
inline bool InsertAsOtherCopy(const char* fileName, int tableIndex, const char* name,
                              std::int32_t result) {
    std::FILE* file = OpenResultFile(fileName);
    if (file == nullptr) {
        return false;
    }
    LockResultFile(file, ResultLock::Exclusive, std::chrono::seconds(2));
    ResultTable table;
    ReadResultTable(file, tableIndex, table);
    const int rank = FindResultRank(table, result);
    bool ok = true;
    if (rank < 10) {
        InsertResult(table, rank, name, result);
        ok = WriteResultTable(file, tableIndex, table);
    }
    std::fclose(file);
    return ok;
}

// Another process that takes an exclusive lock on a record file and keeps it until it is
// killed (then waitpid it). Its id, or -1 when it could not lock.
inline pid_t HoldLockElsewhere(const char* fileName) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(fileName, O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const char ok = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 1 : 0;
        static_cast<void>(::write(ready[1], &ok, 1));
        for (;;) {
            ::pause();
        }
    }
    char ok = 0;
    const bool locked = child > 0 && ::read(ready[0], &ok, 1) == 1 && ok == 1;
    ::close(ready[0]);
    ::close(ready[1]);
    if (!locked && child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

}  // namespace test_support
