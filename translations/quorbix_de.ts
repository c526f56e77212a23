<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <source>Your result of %1 could not be saved.

The record file &quot;%2&quot; cannot be written: %3.</source>
        <extracomment>%1 the points, %2 the record file&apos;s path, %3 why it cannot be written.</extracomment>
        <translation>Ihr Ergebnis von %1 konnte nicht gespeichert werden.

Die Ergebnisdatei „%2“ kann nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.

The record file &quot;%2&quot; cannot be written: %3.

Retry when it is free, or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 the record file&apos;s path, %3 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>Ihr Ergebnis von %1 kann gerade nicht gespeichert werden.

Die Ergebnisdatei „%2“ kann nicht geschrieben werden: %3.

Wählen Sie „Wiederholen“, sobald sie frei ist, oder „Abbrechen“, um auf das Ergebnis zu verzichten.</translation>
    </message>
    <message>
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>Ihr Ergebnis von %1 kommt nicht mehr in die Bestenliste: Während Sie Ihren Namen eingegeben haben, wurden bessere Ergebnisse gespeichert.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Spiel vorbei.</translation>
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
        <source>quorbix: saved game %1: not saved: the game&apos;s state cannot be restored as it stands</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file.</extracomment>
        <translation>quorbix: gespeichertes Spiel %1: nicht gespeichert: der Spielstand ließe sich so nicht wiederherstellen</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: the folder cannot be made: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>quorbix: gespeichertes Spiel %1: nicht gespeichert: der Ordner kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: %2</source>
        <translation>quorbix: gespeichertes Spiel %1: nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be read: %2</source>
        <translation>quorbix: gespeichertes Spiel %1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be read: it is not a regular file</source>
        <translation>quorbix: gespeichertes Spiel %1: kann nicht gelesen werden: keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not restored: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>quorbix: gespeichertes Spiel %1: nicht wiederhergestellt: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not restored: it is of another board size, difficulty or game type; set aside</source>
        <translation>quorbix: gespeichertes Spiel %1: nicht wiederhergestellt: andere Spielfeldgröße, Schwierigkeit oder Spielart; beiseitegelegt</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be set aside: %2</source>
        <translation>quorbix: gespeichertes Spiel %1: kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be removed: %2</source>
        <translation>quorbix: gespeichertes Spiel %1: kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix: Das unfertige Spiel konnte nicht rechtzeitig geschrieben werden; das zuvor gespeicherte Spiel ist womöglich veraltet.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix: Einstellungen %1: %2 nicht gespeichert: die Datei kann nicht geschrieben werden</translation>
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
</TS>
