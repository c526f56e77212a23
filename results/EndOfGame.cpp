#include "results/EndOfGame.h"

#include <QMessageBox>
#include <string>

#include "platform/Sound.h"
#include "results/Cp1252.h"
#include "results/EnterName.h"
#include "results/Finish.h"
#include "results/RecordBook.h"

namespace {

void Play(const EndOfGameServices& services, platform::SoundId id) {
    if (services.sound != nullptr) {
        services.sound->Play(id);
    }
}

// Tells the player that the result could not be kept, with the file and the reason.
void TellNotSaved(QWidget* parent, const RecordFault& fault, std::int32_t result) {
    const QString text =
        QStringLiteral(
            "Your result of %1 could not be saved.\n\nThe record file \"%2\" cannot "
            "be written: %3.")
            .arg(result)
            .arg(QString::fromLocal8Bit(fault.path), QString::fromLocal8Bit(fault.Reason()));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"), text, QMessageBox::Ok, parent);
    box.exec();
}

// Asks for the name of a result that enters (Esc or the close box give an empty name) and
// stores it.
void EnterAndStore(QWidget* parent, const EndOfGameServices& services, bool tournament,
                   int tableIndex, std::int32_t result) {
    std::string name;
    {
        CEnterName dialog(result, services.store, services.sound, parent);
        if (dialog.exec() == QDialog::Accepted) {
            name = cp1252::FromUtf8(dialog.GetName().toStdString());
        }
    }
    const StoreAnswer stored = services.records->Store(tournament, tableIndex, result, name);
    if (stored.fault) {
        TellNotSaved(parent, stored.fault, result);
    }
}

// The notice for a result that does not enter its table.
void ShowGameOver(QWidget* parent, const EndOfGameServices& services, bool tournament,
                  std::int32_t result) {
    Play(services, platform::SoundId::Best);
    if (tournament) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorbix"),
                        QStringLiteral("Game Over."), QMessageBox::Ok, parent);
        box.exec();
    } else {
        CFinish dialog(result, parent);
        dialog.exec();
    }
}

}  // namespace

void RunEndOfGame(QWidget* parent, const EndOfGameServices& services, bool tournament,
                  int sizeIndex, int difficulty, std::int32_t result) {
    const int tableIndex = ResultTableIndex(sizeIndex, difficulty + 1);
    const RankAnswer rank = services.records->RankOf(tournament, tableIndex, result);
    if (rank.rank >= 0 && rank.rank < kNotInTable && !rank.fault) {
        EnterAndStore(parent, services, tournament, tableIndex, result);
        return;
    }
    // A result that may have entered but cannot be kept: the player is told why, and the game
    // then ends as for a result that does not enter; a name that cannot be stored is not asked
    // for. A result known not to enter needs no word about the file.
    if (rank.rank != kNotInTable) {
        TellNotSaved(parent, rank.fault, result);
    }
    ShowGameOver(parent, services, tournament, result);
}
