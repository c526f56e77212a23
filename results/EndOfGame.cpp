#include "results/EndOfGame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <string>

#include "platform/FreedMemory.h"
#include "records/Cp1252.h"
#include "records/RecordBook.h"
#include "results/EnterName.h"
#include "results/Finish.h"
#include "results/Waiting.h"

namespace {

void Tell(const std::function<void()>& cue) {
    if (cue) {
        cue();
    }
}

// How long a dialog of the end of a game waits for a menu the player has open, and how often it
// looks whether the menu is closed.
constexpr int kMenuWaitMs = 10000;
constexpr int kMenuLookMs = 10;

// Waits on the event loop while one of the window's menus is open, at most kMenuWaitMs: the
// player may be choosing from it as the game ends (Exit), and a dialog shown now would close the
// menu under the click and lose the choice.
void WaitForOpenMenu() {
    if (QApplication::activePopupWidget() == nullptr) {
        return;
    }
    QDeadlineTimer deadline(kMenuWaitMs);
    QEventLoop loop;
    QTimer look;
    look.setInterval(kMenuLookMs);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (QApplication::activePopupWidget() == nullptr || deadline.hasExpired()) {
            loop.quit();
        }
    });
    look.start();
    loop.exec();
}

// Shows a dialog of the end of a game once nothing the player asked of the main window can be
// lost to it: a modal dialog closes an open menu and makes the window drop a close from the
// window system. So the dialog waits for an open menu to close (a click on Exit in it then
// reaches the window), and everything the window system has sent up to now (a close) is fetched
// and delivered first; the session keeps such a request until the end of the game has run.
int ExecWhenReady(QDialog& dialog) {
    WaitForOpenMenu();
    QGuiApplication::sync();
    return dialog.exec();
}

// The record file's path and the reason go to stderr for whoever looks into it; the player is
// told in words (a path can be wider than the game's window).
void LogFault(const RecordFault& fault) {
    std::fprintf(stderr, "quorbix: best results not saved to %s: %s\n", fault.path.c_str(),
                 fault.Reason().c_str());
}

// Tells the player that the result could not be kept, and why.
void TellNotSaved(QWidget* parent, const RecordFault& fault, std::int32_t result) {
    LogFault(fault);
    //: %1 the points, %2 why the file cannot be written.
    const QString text =
        QCoreApplication::translate("EndOfGame",
                                    "Your result of %1 could not be saved.\nThe best results "
                                    "file cannot be written:\n%2.")
            .arg(result)
            .arg(FaultReason(fault));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"), text, QMessageBox::Ok, parent);
    ExecWhenReady(box);
}

// Another program keeps the record file locked: the player may try again once it is free, or
// give the result up. True for Retry.
bool AskRetry(QWidget* parent, const RecordFault& fault, std::int32_t result) {
    LogFault(fault);
    //: %1 the points, %2 why. "Retry" and "Cancel" are the buttons under this text, as Qt's own
    //: catalogue names them in your language.
    const QString text =
        QCoreApplication::translate("EndOfGame",
                                    "Your result of %1 cannot be saved now.\nThe best results "
                                    "file cannot be written:\n%2.\n\nRetry when it is free,\n"
                                    "or Cancel to give up the result.")
            .arg(result)
            .arg(FaultReason(fault));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"), text,
                    QMessageBox::Retry | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    return ExecWhenReady(box) == QMessageBox::Retry;
}

// Better results came into the table after the rank was shown (another copy of the game).
void TellNoLongerEnters(QWidget* parent, std::int32_t result) {
    const QString text =
        QCoreApplication::translate("EndOfGame",
                                    "Your result of %1 no longer enters the best results: better "
                                    "results were stored while you entered your name.")
            .arg(result);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"), text, QMessageBox::Ok, parent);
    ExecWhenReady(box);
}

// The record book's answers, waited for off the GUI thread (the lock may be held elsewhere)
// while the window keeps painting; a file kept locked may be tried again.
RankAnswer RankWithRetry(QWidget* parent, IRecordBook& records, bool tournament, int tableIndex,
                         std::int32_t result) {
    for (;;) {
        const RankAnswer rank =
            results::WhileWaiting([&] { return records.RankOf(tournament, tableIndex, result); });
        if (rank.fault.kind != RecordFault::Kind::Busy || !AskRetry(parent, rank.fault, result)) {
            return rank;
        }
    }
}

StoreAnswer StoreWithRetry(QWidget* parent, IRecordBook& records, bool tournament, int tableIndex,
                           std::int32_t result, const std::string& name) {
    for (;;) {
        const StoreAnswer stored = results::WhileWaiting(
            [&] { return records.Store(tournament, tableIndex, result, name); });
        if (stored.fault.kind != RecordFault::Kind::Busy ||
            !AskRetry(parent, stored.fault, result)) {
            return stored;
        }
    }
}

// Asks for the name of a result that enters (Esc or the close box give an empty name) and
// stores it.
void EnterAndStore(QWidget* parent, const EndOfGameServices& services, bool tournament,
                   int tableIndex, std::int32_t result) {
    std::string name;
    {
        CEnterName dialog(result, services.store, parent);
        if (services.nameAsked) {
            QObject::connect(&dialog, &CEnterName::opened, &dialog, services.nameAsked);
        }
        if (ExecWhenReady(dialog) == QDialog::Accepted) {
            name = cp1252::FromUtf8(dialog.GetName().toStdString());
        }
    }
    const StoreAnswer stored =
        StoreWithRetry(parent, *services.records, tournament, tableIndex, result, name);
    if (stored.fault) {
        // A player who gave up a result kept locked has been told already.
        if (stored.fault.kind != RecordFault::Kind::Busy) {
            TellNotSaved(parent, stored.fault, result);
        }
    } else if (stored.rank >= kNotInTable) {
        TellNoLongerEnters(parent, result);
    }
}

// The notice for a result that does not enter its table.
void ShowGameOver(QWidget* parent, const EndOfGameServices& services, bool tournament,
                  std::int32_t result) {
    Tell(services.gameOverNotice);
    if (tournament) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"),
                        QCoreApplication::translate("EndOfGame", "Game Over."), QMessageBox::Ok,
                        parent);
        ExecWhenReady(box);
    } else {
        CFinish dialog(result, parent);
        ExecWhenReady(dialog);
    }
}

}  // namespace

void RunEndOfGame(QWidget* parent, const EndOfGameServices& services, bool tournament,
                  int sizeIndex, engine::Difficulty difficulty, std::int32_t result) {
    // When this returns the dialogs are gone; their memory goes back to the system.
    struct Release {
        ~Release() { platform::ReleaseFreedMemoryLater(); }
    } release;
    const int tableIndex = ResultTableIndex(sizeIndex, engine::IndexOf(difficulty));
    const RankAnswer rank =
        RankWithRetry(parent, *services.records, tournament, tableIndex, result);
    if (rank.rank >= 0 && rank.rank < kNotInTable && !rank.fault) {
        EnterAndStore(parent, services, tournament, tableIndex, result);
        return;
    }
    // A result that may have entered but cannot be kept: the player is told why, and the game
    // then ends as for a result that does not enter; a name that cannot be stored is not asked
    // for. A result known not to enter needs no word about the file, and a player who gave up
    // a result kept locked has been told already.
    if (rank.rank != kNotInTable && rank.fault.kind != RecordFault::Kind::Busy) {
        TellNotSaved(parent, rank.fault, result);
    }
    ShowGameOver(parent, services, tournament, result);
}
