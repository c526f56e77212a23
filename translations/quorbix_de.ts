<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Quorbix board</source>
        <extracomment>The accessible name of the game&apos;s view: the board with its toolbar and status band.</extracomment>
        <translation>Quorbix-Spielfeld</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a cell of the board is: %1 its row, %2 its column, counted from 1.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name of the table of cells that is the game&apos;s board.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns; arrow keys move, Space swaps</source>
        <extracomment>The board&apos;s description: %1 its rows, %2 its columns (7 to 12 each).</extracomment>
        <translation>%1 Zeilen mal %2 Spalten; Pfeiltasten bewegen, Leertaste tauscht</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board, counted from 1 at the left.</extracomment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board, counted from 1 at the top.</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>The name of a cell of the board without a tile (for a moment, while tiles fall).</extracomment>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left, level %2, %3 of %4 points.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now, %2 the level, %3 the level&apos;s points so far, %4 the points the level needs.</extracomment>
        <translation>
            <numerusform>Punktestand %1, noch ein Zug, Stufe %2, %3 von %4 Punkten.</numerusform>
            <numerusform>Punktestand %1, noch %n Züge, Stufe %2, %3 von %4 Punkten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now.</extracomment>
        <translation>
            <numerusform>Punktestand %1, noch ein Zug.</numerusform>
            <numerusform>Punktestand %1, noch %n Züge.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, movable</source>
        <extracomment>A cell&apos;s name while the hint frames show a tile that can be moved to make a line: %1 the tile&apos;s name.</extracomment>
        <translation>%1, beweglich</translation>
    </message>
    <message numerus="yes">
        <source>%n points.</source>
        <extracomment>The points a turn scored.</extracomment>
        <translation>
            <numerusform>Ein Punkt.</numerusform>
            <numerusform>%n Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level passed! Now level %1, target %2.</source>
        <extracomment>%1 the new level, %2 the points it needs.</extracomment>
        <translation>Stufe geschafft! Jetzt Stufe %1, Ziel %2.</translation>
    </message>
    <message>
        <source>No moves left: game over. Score %1.</source>
        <extracomment>%1 the final score.</extracomment>
        <translation>Keine Züge mehr: Spiel vorbei. Punktestand %1.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>%1 the name of the tile just selected, e.g. &quot;red heart&quot;.</extracomment>
        <translation>%1 ausgewählt.</translation>
    </message>
    <message>
        <source>Selection cleared.</source>
        <translation>Auswahl aufgehoben.</translation>
    </message>
    <message>
        <source>No line: not swapped.</source>
        <extracomment>A swap refused: the two tiles would make no line of three.</extracomment>
        <translation>Keine Reihe: nicht getauscht.</translation>
    </message>
    <message>
        <source>Not swapped: choose a neighbour of the selected tile.</source>
        <translation>Nicht getauscht: Wählen Sie einen Nachbarn des ausgewählten Steins.</translation>
    </message>
    <message numerus="yes">
        <source>New tournament game, %1 by %2, %n moves left.</source>
        <extracomment>A new game begins: %1 the columns, %2 the rows, %n the moves that can make a line.</extracomment>
        <translation>
            <numerusform>Neues Turnier, %1 mal %2, noch ein Zug.</numerusform>
            <numerusform>Neues Turnier, %1 mal %2, noch %n Züge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %1 by %2, %n moves left.</source>
        <translation>
            <numerusform>Neues Spiel, %1 mal %2, noch ein Zug.</numerusform>
            <numerusform>Neues Spiel, %1 mal %2, noch %n Züge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tileset %1.</source>
        <extracomment>Another set of tile pictures is shown: %1 its name, as in the menu &quot;Tilesets&quot;.</extracomment>
        <translation>Motiv %1.</translation>
    </message>
    <message>
        <source>Hints shown.</source>
        <translation>Tipps an.</translation>
    </message>
    <message>
        <source>Hints hidden.</source>
        <translation>Tipps aus.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Ton an.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Ton aus.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbix</source>
        <translation>Über Quorbix</translation>
    </message>
    <message>
        <source>Quorbix Version %1</source>
        <extracomment>%1 the version number, e.g. 1.91. About 21 letters&apos; room.</extracomment>
        <translation>Quorbix Version %1</translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The game costs nothing. In capitals if your script has them; about 12 letters&apos; room.</extracomment>
        <translation>KOSTENLOS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More games</source>
        <extracomment>Opens the maker&apos;s web site in the browser. A button of about 14 letters&apos; room.</extracomment>
        <translation>Weitere Spiele</translation>
    </message>
</context>
<context>
    <name>CBitmapOkButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CEnterName</name>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <extracomment>Under the name field, when a character was refused; about 40 letters&apos; room.</extracomment>
        <translation>Dieses Zeichen ist in einem Namen nicht möglich.</translation>
    </message>
    <message>
        <source>Stored as &quot;%1&quot;</source>
        <extracomment>Under the name field, when the best results cannot keep the name as typed: %1 the name as they will keep it (other letters spelled in Latin ones or replaced by &apos;?&apos;). About 30 letters&apos; room besides the name.</extracomment>
        <translation>Wird gespeichert als „%1“</translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Bitte geben Sie höchstens ein Zeichen ein.</numerusform>
            <numerusform>Bitte geben Sie höchstens %n Zeichen ein.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFinish</name>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
</context>
<context>
    <name>CHighRes</name>
    <message>
        <source>Best results</source>
        <extracomment>The title of the table of the ten best results.</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sizes</source>
        <extracomment>The frame around the board-size buttons (7 x 7 to 12 x 12); about 9 letters&apos; room.</extracomment>
        <translation>Größen</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The frame around the buttons Easy, Middle, Hard.</extracomment>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns by rows (&quot;7 x 7&quot;); the board is square.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The heading of the column of players&apos; names.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The heading of the column of points scored.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The results could not be read: %1.</source>
        <extracomment>%1 says why, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Die Ergebnisse konnten nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>CMyQuorbixApp</name>
    <message>
        <source>Your unfinished game cannot be kept:
%1.

You can play on, but the game
will not be there when you start again.</source>
        <translation>Ihr unfertiges Spiel kann nicht aufbewahrt werden:
%1.

Sie können weiterspielen, aber das Spiel
ist beim nächsten Start nicht mehr da.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept:
%1.

They apply until you close the game.</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden:
%1.

Sie gelten, bis Sie das Spiel schließen.</translation>
    </message>
    <message>
        <source>Quorbix is already running and keeps your unfinished game.

This copy plays a new game, which is not kept when you close it.</source>
        <translation>Quorbix läuft bereits und bewahrt Ihr unfertiges Spiel auf.

Diese Kopie spielt ein neues Spiel, das beim Schließen nicht aufbewahrt wird.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty (the fewest colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Middle</source>
        <extracomment>A difficulty (between Easy and Hard). A button of about 6 letters&apos; room.</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty (the most colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Schwer</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>Ihr Ergebnis von %1 kommt nicht mehr in die Bestenliste: Während Sie Ihren Namen eingegeben haben, wurden bessere Ergebnisse gespeichert.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Spiel vorbei.</translation>
    </message>
    <message>
        <source>Your result of %1 could not be saved.
The best results file cannot be written:
%2.</source>
        <extracomment>%1 the points, %2 why the file cannot be written.</extracomment>
        <translation>Ihr Ergebnis von %1 konnte nicht gespeichert werden.
Die Bestenliste kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.
The best results file cannot be written:
%2.

Retry when it is free,
or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>Ihr Ergebnis von %1 kann gerade nicht gespeichert werden.
Die Bestenliste kann nicht geschrieben werden:
%2.

Wählen Sie „Wiederholen“, sobald sie frei ist,
oder „Abbrechen“, um auf das Ergebnis zu verzichten.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorbix Help</source>
        <translation>Quorbix-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>A button of the help window: back to the manual&apos;s first page.</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button of the help window: the page shown before, as in a web browser.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <extracomment>A button of the help window: the page shown after, as in a web browser.</extracomment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>New</source>
        <extracomment>Toolbar button that starts a new game. One word on a square face: about 54 pixels wide at 17 pixels bold (5 letters); a longer word is set smaller, down to 11 pixels.</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <extracomment>Toolbar button showing that sounds play. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); longer lines are set smaller, down to 9 pixels.</extracomment>
        <translation>Ton AN</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <extracomment>Toolbar button showing that sounds are off. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Ton AUS</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <extracomment>Toolbar button showing that the blinking hint frames are shown. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Tipps AN</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <extracomment>Toolbar button showing that the hint frames are hidden. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Tipps AUS</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>Toolbar button in a simple game: a click starts a tournament. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Turnier spielen</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <extracomment>Toolbar button in a tournament: a click starts a simple game. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Einfach spielen</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <extracomment>Toolbar button that shows the tiles with the next set of pictures. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Nächstes Motiv</translation>
    </message>
    <message>
        <source>Scores:</source>
        <extracomment>Label before the score, left of six digits: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Paires</source>
        <extracomment>Label before the number of moves that can make a line now (three digits): one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Label before the tournament&apos;s level number (two digits), in a small frame: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the end-of-game dialogs, painted on the button itself: one word of at most 58 pixels at 17 pixels bold (about 5 letters); a longer word is set smaller, down to 11 pixels. Use the word of this language&apos;s OK buttons.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu: starts a new game.</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Size of game</source>
        <translation>Spielfeldgröße</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <extracomment>A board of %1 by %1 cells.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Number of colors</source>
        <extracomment>The number of kinds of tile: the game&apos;s difficulty.</extracomment>
        <translation>Zahl der Farben</translation>
    </message>
    <message>
        <source>Tilesets</source>
        <translation>Motive</translation>
    </message>
    <message>
        <source>Get hints</source>
        <translation>Tipps zeigen</translation>
    </message>
    <message>
        <source>Type of game</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Simple</source>
        <extracomment>A type of game: without levels, played until no move is left.</extracomment>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Tournament</source>
        <extracomment>A type of game: levels, each with a target of points.</extracomment>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Opens the game&apos;s manual.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Tournament best</source>
        <extracomment>The best results of tournament games.</extracomment>
        <translation>Turnier-Bestenliste</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your result: %1.</source>
        <extracomment>The points of the game just ended, as the end-of-game dialogs show them.</extracomment>
        <translation>Ihr Ergebnis: %1.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a record file cannot be used: it is a device, a pipe or a socket.</extracomment>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <extracomment>Why a record file cannot be written now.</extracomment>
        <translation>ein anderes Programm hält sie gesperrt</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>too short to be a saved game</source>
        <translation>zu kurz für ein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>not a saved game of Quorbix</source>
        <translation>kein gespeichertes Spiel von Quorbix</translation>
    </message>
    <message>
        <source>saved by a later version of the game</source>
        <translation>von einer neueren Version des Spiels gespeichert</translation>
    </message>
    <message>
        <source>its length does not match its contents</source>
        <translation>die Länge passt nicht zum Inhalt</translation>
    </message>
    <message>
        <source>damaged (checksum mismatch)</source>
        <translation>beschädigt (Prüfsumme stimmt nicht)</translation>
    </message>
    <message>
        <source>a value is out of range</source>
        <translation>ein Wert liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the board is not one that can be played</source>
        <translation>das Spielfeld ist nicht spielbar</translation>
    </message>
    <message>
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix: Das unfertige Spiel konnte nicht rechtzeitig geschrieben werden; das zuvor gespeicherte Spiel ist womöglich veraltet.</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what happened to it.</extracomment>
        <translation>quorbix: gespeichertes Spiel %1: %2</translation>
    </message>
    <message>
        <source>not saved: the game&apos;s state cannot be restored as it stands</source>
        <translation>nicht gespeichert: der Spielstand ließe sich so nicht wiederherstellen</translation>
    </message>
    <message>
        <source>not saved: the folder cannot be made: %1</source>
        <translation>nicht gespeichert: der Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: it is not a regular file</source>
        <translation>kann nicht gelesen werden: keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>not restored: %1</source>
        <translation>nicht wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>kann nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>not restored: it is of another board size, difficulty or game type; set aside as %1</source>
        <translation>nicht wiederhergestellt: andere Spielfeldgröße, Schwierigkeit oder Spielart; beiseitegelegt als %1</translation>
    </message>
    <message>
        <source>cannot be set aside: %1</source>
        <translation>kann nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>kann nicht entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Start a simple game? The game in progress will be lost.</source>
        <translation>Ein einfaches Spiel beginnen? Das laufende Spiel geht verloren.</translation>
    </message>
    <message>
        <source>Start a tournament game? The game in progress will be lost.</source>
        <translation>Ein Turnier beginnen? Das laufende Spiel geht verloren.</translation>
    </message>
    <message>
        <source>Quorbix</source>
        <extracomment>The title of the game&apos;s message boxes: the game&apos;s name, kept as it is in most languages.</extracomment>
        <translation>Quorbix</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix: Einstellungen %1: %2 nicht gespeichert: die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the settings file cannot be written</source>
        <translation>die Einstellungsdatei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>quorbix: no sound: %1</source>
        <extracomment>A line on the terminal; %1 the system&apos;s reason the sound library cannot be opened.</extracomment>
        <translation>quorbix: kein Ton: %1</translation>
    </message>
    <message>
        <source>quorbix: no sound: libpulse lacks %1</source>
        <extracomment>A line on the terminal; %1 a function of the sound library.</extracomment>
        <translation>quorbix: kein Ton: libpulse fehlt %1</translation>
    </message>
</context>
<context>
    <name>Tile</name>
    <message>
        <source>red heart</source>
        <translation>rotes Herz</translation>
    </message>
    <message>
        <source>blue drop</source>
        <translation>blauer Tropfen</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>gelber Stern</translation>
    </message>
    <message>
        <source>green clover</source>
        <translation>grünes Kleeblatt</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>lila Raute</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>orangefarbener Kreis</translation>
    </message>
    <message>
        <source>cyan triangle</source>
        <translation>hellblaues Dreieck</translation>
    </message>
    <message>
        <source>pink crescent</source>
        <translation>rosa Mondsichel</translation>
    </message>
    <message>
        <source>brown square</source>
        <translation>braunes Quadrat</translation>
    </message>
    <message>
        <source>white sparkle</source>
        <translation>weißes Funkeln</translation>
    </message>
    <message>
        <source>black cross</source>
        <translation>schwarzes Kreuz</translation>
    </message>
    <message>
        <source>lime bolt</source>
        <translation>hellgrüner Blitz</translation>
    </message>
    <message>
        <source>teal hexagon</source>
        <translation>petrolfarbenes Sechseck</translation>
    </message>
    <message>
        <source>peach ring</source>
        <translation>pfirsichfarbener Ring</translation>
    </message>
    <message>
        <source>lavender arrow</source>
        <translation>lavendelfarbener Pfeil</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>blaues Pik</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>grünes Treff</translation>
    </message>
    <message>
        <source>orange sun</source>
        <translation>orangefarbene Sonne</translation>
    </message>
    <message>
        <source>cyan anchor</source>
        <translation>hellblauer Anker</translation>
    </message>
    <message>
        <source>pink note</source>
        <translation>rosa Note</translation>
    </message>
    <message>
        <source>brown knight</source>
        <translation>brauner Springer</translation>
    </message>
    <message>
        <source>white umbrella</source>
        <translation>weißer Schirm</translation>
    </message>
    <message>
        <source>grey lightning</source>
        <translation>grauer Blitz</translation>
    </message>
    <message>
        <source>lime flower</source>
        <translation>hellgrüne Blume</translation>
    </message>
    <message>
        <source>teal plane</source>
        <translation>petrolfarbenes Flugzeug</translation>
    </message>
    <message>
        <source>peach yin yang</source>
        <translation>pfirsichfarbenes Yin und Yang</translation>
    </message>
    <message>
        <source>lavender telephone</source>
        <translation>lavendelfarbenes Telefon</translation>
    </message>
    <message>
        <source>blue scarab</source>
        <translation>blauer Skarabäus</translation>
    </message>
    <message>
        <source>gold ankh</source>
        <translation>goldenes Anch</translation>
    </message>
    <message>
        <source>green falcon</source>
        <translation>grüner Falke</translation>
    </message>
    <message>
        <source>turquoise fish</source>
        <translation>türkiser Fisch</translation>
    </message>
    <message>
        <source>red eye</source>
        <translation>rotes Auge</translation>
    </message>
    <message>
        <source>ochre lion</source>
        <translation>ockerfarbener Löwe</translation>
    </message>
    <message>
        <source>green cobra</source>
        <translation>grüne Kobra</translation>
    </message>
    <message>
        <source>seated man</source>
        <translation>sitzender Mann</translation>
    </message>
    <message>
        <source>white bull</source>
        <translation>weißer Stier</translation>
    </message>
    <message>
        <source>purple pillar</source>
        <translation>lila Säule</translation>
    </message>
    <message>
        <source>black cat</source>
        <translation>schwarze Katze</translation>
    </message>
    <message>
        <source>olive crocodile</source>
        <translation>olivgrünes Krokodil</translation>
    </message>
    <message>
        <source>seated woman</source>
        <translation>sitzende Frau</translation>
    </message>
    <message>
        <source>blue feather</source>
        <translation>blaue Feder</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>rote Sonne</translation>
    </message>
    <message>
        <source>black figure</source>
        <translation>schwarze Figur</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>blauer Fisch</translation>
    </message>
    <message>
        <source>green spiral</source>
        <translation>grüne Spirale</translation>
    </message>
    <message>
        <source>orange bird</source>
        <translation>orangefarbener Vogel</translation>
    </message>
    <message>
        <source>purple snake</source>
        <translation>lila Schlange</translation>
    </message>
    <message>
        <source>brown hand</source>
        <translation>braune Hand</translation>
    </message>
    <message>
        <source>pink deer</source>
        <translation>rosa Hirsch</translation>
    </message>
    <message>
        <source>teal rings</source>
        <translation>petrolfarbene Ringe</translation>
    </message>
    <message>
        <source>white moon</source>
        <translation>weißer Mond</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>grüner Baum</translation>
    </message>
    <message>
        <source>red turtle</source>
        <translation>rote Schildkröte</translation>
    </message>
    <message>
        <source>indigo eye</source>
        <translation>indigoblaues Auge</translation>
    </message>
    <message>
        <source>yellow mountains</source>
        <translation>gelbe Berge</translation>
    </message>
    <message>
        <source>blue waves</source>
        <translation>blaue Wellen</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>roter Ball</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>blaues Quadrat</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>gelbes Dreieck</translation>
    </message>
    <message>
        <source>green star</source>
        <translation>grüner Stern</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>lila Herz</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>orangefarbenes Sechseck</translation>
    </message>
    <message>
        <source>cyan cross</source>
        <translation>hellblaues Kreuz</translation>
    </message>
    <message>
        <source>pink diamond</source>
        <translation>rosa Raute</translation>
    </message>
    <message>
        <source>brown crescent</source>
        <translation>braune Mondsichel</translation>
    </message>
    <message>
        <source>white arrow</source>
        <translation>weißer Pfeil</translation>
    </message>
    <message>
        <source>black drop</source>
        <translation>schwarzer Tropfen</translation>
    </message>
    <message>
        <source>lime clover</source>
        <translation>hellgrünes Kleeblatt</translation>
    </message>
    <message>
        <source>teal bolt</source>
        <translation>petrolfarbener Blitz</translation>
    </message>
    <message>
        <source>peach sparkle</source>
        <translation>pfirsichfarbenes Funkeln</translation>
    </message>
    <message>
        <source>lavender ring</source>
        <translation>lavendelfarbener Ring</translation>
    </message>
    <message>
        <source>gold rosette</source>
        <translation>goldene Rosette</translation>
    </message>
    <message>
        <source>silver star</source>
        <translation>silberner Stern</translation>
    </message>
    <message>
        <source>copper medallion</source>
        <translation>kupferne Medaille</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>blauer Schild</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>grünes Kreuz</translation>
    </message>
    <message>
        <source>violet moon</source>
        <translation>violetter Mond</translation>
    </message>
    <message>
        <source>pink lily</source>
        <translation>rosa Lilie</translation>
    </message>
    <message>
        <source>grey gear</source>
        <translation>graues Zahnrad</translation>
    </message>
    <message>
        <source>brass crown</source>
        <translation>Messingkrone</translation>
    </message>
    <message>
        <source>orange lozenge</source>
        <translation>orangefarbene Raute</translation>
    </message>
    <message>
        <source>cyan drop</source>
        <translation>hellblauer Tropfen</translation>
    </message>
    <message>
        <source>pink nut</source>
        <translation>rosa Schraubenmutter</translation>
    </message>
    <message>
        <source>bronze trefoil</source>
        <translation>bronzenes Dreiblatt</translation>
    </message>
    <message>
        <source>green sparkle</source>
        <translation>grünes Funkeln</translation>
    </message>
    <message>
        <source>red spokes</source>
        <translation>rote Speichen</translation>
    </message>
    <message>
        <source>blue snowflake</source>
        <translation>blaue Schneeflocke</translation>
    </message>
    <message>
        <source>yellow plate</source>
        <translation>gelbe Platte</translation>
    </message>
    <message>
        <source>green knobs</source>
        <translation>grüne Knöpfe</translation>
    </message>
    <message>
        <source>purple fern</source>
        <translation>lila Farn</translation>
    </message>
    <message>
        <source>orange beads</source>
        <translation>orangefarbene Perlen</translation>
    </message>
    <message>
        <source>cyan hexagram</source>
        <translation>hellblaues Hexagramm</translation>
    </message>
    <message>
        <source>pink column</source>
        <translation>rosa Säule</translation>
    </message>
    <message>
        <source>brown petals</source>
        <translation>braune Blütenblätter</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>weißes Dreieck</translation>
    </message>
    <message>
        <source>black diamonds</source>
        <translation>schwarze Rauten</translation>
    </message>
    <message>
        <source>lime spears</source>
        <translation>hellgrüne Speere</translation>
    </message>
    <message>
        <source>teal sun</source>
        <translation>petrolfarbene Sonne</translation>
    </message>
    <message>
        <source>peach wheel</source>
        <translation>pfirsichfarbenes Rad</translation>
    </message>
    <message>
        <source>lavender cluster</source>
        <translation>lavendelfarbene Traube</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>Sonnenblume</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>Kuh</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>Weintrauben</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>Tasse</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>Karotte</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>Birne</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>Schwein</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>Hahn</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>Tulpe</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>Schaf</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>Pilz</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>Biene</translation>
    </message>
    <message>
        <source>duck</source>
        <translation>Ente</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>Pferd</translation>
    </message>
</context>
<context>
    <name>Tileset</name>
    <message>
        <source>Bright</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>Signes</source>
        <translation>Signes</translation>
    </message>
    <message>
        <source>Egiptian</source>
        <translation>Egiptian</translation>
    </message>
    <message>
        <source>Primitive art</source>
        <translation>Primitive art</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>Neues Spiel (Strg+N)</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <translation>Ton AN</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <translation>Ton AUS</translation>
    </message>
    <message>
        <source>Sound is on: switch it off (S)</source>
        <translation>Der Ton ist an: ausschalten (S)</translation>
    </message>
    <message>
        <source>Sound is off: switch it on (S)</source>
        <translation>Der Ton ist aus: einschalten (S)</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <translation>Tipps AN</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <translation>Tipps AUS</translation>
    </message>
    <message>
        <source>Hide the hint frames (H)</source>
        <translation>Tipp-Rahmen ausblenden (H)</translation>
    </message>
    <message>
        <source>Show the hint frames (H)</source>
        <translation>Tipp-Rahmen einblenden (H)</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>The game-type button&apos;s caption: switch to a tournament game / to a simple game.</extracomment>
        <translation>Turnier spielen</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <translation>Einfach spielen</translation>
    </message>
    <message>
        <source>Start a tournament game (T)</source>
        <translation>Ein Turnier beginnen (T)</translation>
    </message>
    <message>
        <source>Start a simple game (T)</source>
        <translation>Ein einfaches Spiel beginnen (T)</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <translation>Nächstes Motiv</translation>
    </message>
    <message>
        <source>Next tileset (Tab)</source>
        <translation>Nächstes Motiv (Tab)</translation>
    </message>
</context>
</TS>
