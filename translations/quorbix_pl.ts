<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbix</source>
        <translation>O programie Quorbix</translation>
    </message>
    <message>
        <source>Quorbix Version %1</source>
        <extracomment>%1 the version number, e.g. 1.91. About 21 letters&apos; room.</extracomment>
        <translation>Quorbix, wersja %1</translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The game costs nothing. In capitals if your script has them; about 12 letters&apos; room.</extracomment>
        <translation>ZA DARMO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More games</source>
        <extracomment>Opens the maker&apos;s web site in the browser. A button of about 14 letters&apos; room.</extracomment>
        <translation>Więcej gier</translation>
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
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <extracomment>Under the name field, when a character was refused; about 40 letters&apos; room.</extracomment>
        <translation>Tego znaku nie można użyć w imieniu.</translation>
    </message>
    <message>
        <source>Stored as &quot;%1&quot;</source>
        <extracomment>Under the name field, when the best results cannot keep the name as typed: %1 the name as they will keep it (other letters spelled in Latin ones or replaced by &apos;?&apos;). About 30 letters&apos; room besides the name.</extracomment>
        <translation>Zostanie zapisane jako „%1”</translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Wpisz najwyżej jeden znak.</numerusform>
            <numerusform>Wpisz najwyżej %n znaki.</numerusform>
            <numerusform>Wpisz najwyżej %n znaków.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFinish</name>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
</context>
<context>
    <name>CHighRes</name>
    <message>
        <source>Best results</source>
        <extracomment>The title of the table of the ten best results.</extracomment>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Sizes</source>
        <extracomment>The frame around the board-size buttons (7 x 7 to 12 x 12); about 9 letters&apos; room.</extracomment>
        <translation>Rozmiary</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The frame around the buttons Easy, Middle, Hard.</extracomment>
        <translation>Poziom trudności</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns by rows (&quot;7 x 7&quot;); the board is square.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The heading of the column of players&apos; names.</extracomment>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The heading of the column of points scored.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>The results could not be read: %1.</source>
        <extracomment>%1 says why, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Nie udało się odczytać wyników: %1.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty (the fewest colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Middle</source>
        <extracomment>A difficulty (between Easy and Hard). A button of about 6 letters&apos; room.</extracomment>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty (the most colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Trudny</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Your result of %1 could not be saved.

The record file &quot;%2&quot; cannot be written: %3.</source>
        <extracomment>%1 the points, %2 the record file&apos;s path, %3 why it cannot be written.</extracomment>
        <translation>Nie udało się zapisać twojego wyniku %1.

Nie można zapisać pliku wyników „%2”: %3.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.

The record file &quot;%2&quot; cannot be written: %3.

Retry when it is free, or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 the record file&apos;s path, %3 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>Nie można teraz zapisać twojego wyniku %1.

Nie można zapisać pliku wyników „%2”: %3.

Wybierz „Ponów”, gdy plik będzie wolny, lub „Anuluj”, aby zrezygnować z wyniku.</translation>
    </message>
    <message>
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>Twój wynik %1 nie mieści się już wśród najlepszych wyników: w czasie wpisywania imienia zapisano lepsze wyniki.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Koniec gry.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>New</source>
        <extracomment>Toolbar button that starts a new game. One word on a square face: about 54 pixels wide at 17 pixels bold (5 letters); a longer word is set smaller, down to 11 pixels.</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <extracomment>Toolbar button showing that sounds play. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); longer lines are set smaller, down to 9 pixels.</extracomment>
        <translation>Dźwięk WŁ</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <extracomment>Toolbar button showing that sounds are off. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Dźwięk WYŁ</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <extracomment>Toolbar button showing that the blinking hint frames are shown. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Podpow. WŁ</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <extracomment>Toolbar button showing that the hint frames are hidden. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Podpow. WYŁ</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>Toolbar button in a simple game: a click starts a tournament. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Graj turniej</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <extracomment>Toolbar button in a tournament: a click starts a simple game. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Zwykła gra</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <extracomment>Toolbar button that shows the tiles with the next set of pictures. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Inne kafelki</translation>
    </message>
    <message>
        <source>Scores:</source>
        <extracomment>Label before the score, left of six digits: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Punkty:</translation>
    </message>
    <message>
        <source>Paires</source>
        <extracomment>Label before the number of moves that can make a line now (three digits): one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Label before the tournament&apos;s level number (two digits), in a small frame: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Poziom</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your result: %1.</source>
        <extracomment>The points of the game just ended, as the end-of-game dialogs show them.</extracomment>
        <translation>Twój wynik: %1.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a record file cannot be used: it is a device, a pipe or a socket.</extracomment>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <extracomment>Why a record file cannot be written now.</extracomment>
        <translation>jest zablokowany przez inny program</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>too short to be a saved game</source>
        <translation>za krótki, by być zapisaną grą</translation>
    </message>
    <message>
        <source>not a saved game of Quorbix</source>
        <translation>nie jest zapisaną grą Quorbix</translation>
    </message>
    <message>
        <source>saved by a later version of the game</source>
        <translation>zapisana przez nowszą wersję gry</translation>
    </message>
    <message>
        <source>its length does not match its contents</source>
        <translation>długość nie zgadza się z zawartością</translation>
    </message>
    <message>
        <source>damaged (checksum mismatch)</source>
        <translation>uszkodzona (niezgodna suma kontrolna)</translation>
    </message>
    <message>
        <source>a value is out of range</source>
        <translation>wartość spoza zakresu</translation>
    </message>
    <message>
        <source>the board is not one that can be played</source>
        <translation>na tej planszy nie da się grać</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: the game&apos;s state cannot be restored as it stands</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file.</extracomment>
        <translation>quorbix: zapisana gra %1: nie zapisano: stanu gry w tej postaci nie da się przywrócić</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: the folder cannot be made: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>quorbix: zapisana gra %1: nie zapisano: nie można utworzyć folderu: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: %2</source>
        <translation>quorbix: zapisana gra %1: nie zapisano: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be read: %2</source>
        <translation>quorbix: zapisana gra %1: nie można odczytać: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be read: it is not a regular file</source>
        <translation>quorbix: zapisana gra %1: nie można odczytać: nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not restored: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>quorbix: zapisana gra %1: nie przywrócono: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not restored: it is of another board size, difficulty or game type; set aside</source>
        <translation>quorbix: zapisana gra %1: nie przywrócono: inny rozmiar planszy, poziom trudności lub rodzaj gry; odłożono</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be set aside: %2</source>
        <translation>quorbix: zapisana gra %1: nie można odłożyć: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be removed: %2</source>
        <translation>quorbix: zapisana gra %1: nie można usunąć: %2</translation>
    </message>
    <message>
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix: nie udało się na czas zapisać nieukończonej gry; wcześniej zapisana gra może być nieaktualna.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix: ustawienia %1: nie zapisano %2: nie można zapisać pliku</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>quorbix: no sound: %1</source>
        <extracomment>A line on the terminal; %1 the system&apos;s reason the sound library cannot be opened.</extracomment>
        <translation>quorbix: brak dźwięku: %1</translation>
    </message>
    <message>
        <source>quorbix: no sound: libpulse lacks %1</source>
        <extracomment>A line on the terminal; %1 a function of the sound library.</extracomment>
        <translation>quorbix: brak dźwięku: w libpulse brakuje %1</translation>
    </message>
</context>
</TS>
