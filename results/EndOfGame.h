// The end of a game, simple or tournament: the result is ranked in the table of the board's
// size and difficulty, a result that enters is stored under the name the player types, one that
// does not is answered with the game-over notice. The caller starts the new game afterwards.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Rules.h"

class QWidget;
class IRecordBook;
namespace settings {
class ISettingsStore;
}

struct EndOfGameServices {
    IRecordBook* records = nullptr;             // required
    settings::ISettingsStore* store = nullptr;  // the setting `Name`; may be null
    // Told as the name dialog of a result that enters opens ("WIN" plays then), and just
    // before the notice of a result that does not enter ("BEST"); either may be empty.
    std::function<void()> nameAsked;
    std::function<void()> gameOverNotice;
};

// Shows the dialogs and stores the entry; returns when the player has closed the last dialog.
// The difficulty chooses the table with the size. A result that enters gets the name dialog
// (nameAsked) and is stored under the name confirmed, or an empty name after Esc; a result that
// does not enter gets gameOverNotice and the notice: the painted "Game over" dialog with the result
// for a simple game, the plain message box "Game Over." for a tournament. When the record file
// cannot be used and the result may have entered, a plain message says that it could not be
// saved, and why, before that notice; a store that fails after the name dialog says so after it. A
// file that another program keeps locked is answered with Retry and Cancel: Retry tries again,
// Cancel gives the result up. A result that no longer enters when it is stored (another copy of
// the game stored better ones meanwhile) is told in a plain message. The record files are used
// off the GUI thread, with the window painting and user input held until they answer. No dialog
// opens over a menu the player has open (it waits, within a bound, for the menu to close), nor
// before what the window system has sent is delivered: an Exit chosen or a close asked for as the
// game ends reaches the main window, and is not lost to the dialog's modality.
void RunEndOfGame(QWidget* parent, const EndOfGameServices& services, bool tournament,
                  int sizeIndex, engine::Difficulty difficulty, std::int32_t result);
