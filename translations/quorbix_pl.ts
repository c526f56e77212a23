<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Quorbix board</source>
        <extracomment>The accessible name of the game&apos;s view: the board with its toolbar and status band.</extracomment>
        <translation>Plansza Quorbix</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a cell of the board is: %1 its row, %2 its column, counted from 1.</extracomment>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name of the table of cells that is the game&apos;s board.</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns; arrow keys move, Space swaps</source>
        <extracomment>The board&apos;s description: %1 its rows, %2 its columns (7 to 12 each).</extracomment>
        <translation>%1 wierszy na %2 kolumn; strzałki przesuwają, spacja zamienia</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board, counted from 1 at the left.</extracomment>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board, counted from 1 at the top.</extracomment>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>The name of a cell of the board without a tile (for a moment, while tiles fall).</extracomment>
        <translation>puste</translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left, level %2, %3 of %4 points.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now, %2 the level, %3 the level&apos;s points so far, %4 the points the level needs.</extracomment>
        <translation>
            <numerusform>Punkty: %1, został %n ruch, poziom %2, %3 z %4 punktów.</numerusform>
            <numerusform>Punkty: %1, zostały %n ruchy, poziom %2, %3 z %4 punktów.</numerusform>
            <numerusform>Punkty: %1, zostało %n ruchów, poziom %2, %3 z %4 punktów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now.</extracomment>
        <translation>
            <numerusform>Punkty: %1, został %n ruch.</numerusform>
            <numerusform>Punkty: %1, zostały %n ruchy.</numerusform>
            <numerusform>Punkty: %1, zostało %n ruchów.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, movable</source>
        <extracomment>A cell&apos;s name while the hint frames show a tile that can be moved to make a line: %1 the tile&apos;s name.</extracomment>
        <translation>%1, można ruszyć</translation>
    </message>
    <message numerus="yes">
        <source>%n points.</source>
        <extracomment>The points a turn scored.</extracomment>
        <translation>
            <numerusform>Jeden punkt.</numerusform>
            <numerusform>%n punkty.</numerusform>
            <numerusform>%n punktów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level passed! Now level %1, target %2.</source>
        <extracomment>%1 the new level, %2 the points it needs.</extracomment>
        <translation>Poziom zaliczony! Teraz poziom %1, cel %2.</translation>
    </message>
    <message>
        <source>No moves left: game over. Score %1.</source>
        <extracomment>%1 the final score.</extracomment>
        <translation>Brak ruchów: koniec gry. Punkty: %1.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>%1 the name of the tile just selected, e.g. &quot;red heart&quot;.</extracomment>
        <translation>Zaznaczono: %1.</translation>
    </message>
    <message>
        <source>Selection cleared.</source>
        <translation>Zaznaczenie usunięte.</translation>
    </message>
    <message>
        <source>No line: not swapped.</source>
        <extracomment>A swap refused: the two tiles would make no line of three.</extracomment>
        <translation>Brak linii: bez zamiany.</translation>
    </message>
    <message>
        <source>Not swapped: choose a neighbour of the selected tile.</source>
        <translation>Bez zamiany: wybierz sąsiada zaznaczonego kafelka.</translation>
    </message>
    <message numerus="yes">
        <source>New tournament game, %1 by %2, %n moves left.</source>
        <extracomment>A new game begins: %1 the columns, %2 the rows, %n the moves that can make a line.</extracomment>
        <translation>
            <numerusform>Nowy turniej, %1 na %2, został %n ruch.</numerusform>
            <numerusform>Nowy turniej, %1 na %2, zostały %n ruchy.</numerusform>
            <numerusform>Nowy turniej, %1 na %2, zostało %n ruchów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %1 by %2, %n moves left.</source>
        <translation>
            <numerusform>Nowa gra, %1 na %2, został %n ruch.</numerusform>
            <numerusform>Nowa gra, %1 na %2, zostały %n ruchy.</numerusform>
            <numerusform>Nowa gra, %1 na %2, zostało %n ruchów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tileset %1.</source>
        <extracomment>Another set of tile pictures is shown: %1 its name, as in the menu &quot;Tilesets&quot;.</extracomment>
        <translation>Zestaw kafelków %1.</translation>
    </message>
    <message>
        <source>Hints shown.</source>
        <translation>Podpowiedzi włączone.</translation>
    </message>
    <message>
        <source>Hints hidden.</source>
        <translation>Podpowiedzi wyłączone.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Dźwięk włączony.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Dźwięk wyłączony.</translation>
    </message>
</context>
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
    <name>CMyQuorbixApp</name>
    <message>
        <source>Your unfinished game cannot be kept:
%1.

You can play on, but the game
will not be there when you start again.</source>
        <translation>Nie można zachować niedokończonej gry:
%1.

Możesz grać dalej, ale przy następnym
uruchomieniu tej gry już nie będzie.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept:
%1.

They apply until you close the game.</source>
        <translation>Nie można zachować ustawień:
%1.

Obowiązują do zamknięcia gry.</translation>
    </message>
    <message>
        <source>Quorbix is already running and keeps your unfinished game.

This copy plays a new game, which is not kept when you close it.</source>
        <translation>Quorbix już działa i przechowuje niedokończoną grę.

Ta kopia prowadzi nową grę, która nie zostanie zachowana po zamknięciu.</translation>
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
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>Twój wynik %1 nie mieści się już wśród najlepszych wyników: w czasie wpisywania imienia zapisano lepsze wyniki.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Koniec gry.</translation>
    </message>
    <message>
        <source>Your result of %1 could not be saved.
The best results file cannot be written:
%2.</source>
        <extracomment>%1 the points, %2 why the file cannot be written.</extracomment>
        <translation>Nie udało się zapisać wyniku %1.
Nie można zapisać pliku najlepszych wyników:
%2.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.
The best results file cannot be written:
%2.

Retry when it is free,
or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>Nie można teraz zapisać wyniku %1.
Nie można zapisać pliku najlepszych wyników:
%2.

Wybierz „Ponów”, gdy plik będzie wolny,
albo „Anuluj”, aby zrezygnować z wyniku.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorbix Help</source>
        <translation>Pomoc Quorbix</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>A button of the help window: back to the manual&apos;s first page.</extracomment>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button of the help window: the page shown before, as in a web browser.</extracomment>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <extracomment>A button of the help window: the page shown after, as in a web browser.</extracomment>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu: starts a new game.</extracomment>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Size of game</source>
        <translation>Rozmiar planszy</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <extracomment>A board of %1 by %1 cells.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Number of colors</source>
        <extracomment>The number of kinds of tile: the game&apos;s difficulty.</extracomment>
        <translation>Liczba kolorów</translation>
    </message>
    <message>
        <source>Tilesets</source>
        <translation>Zestawy kafelków</translation>
    </message>
    <message>
        <source>Get hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Type of game</source>
        <translation>Rodzaj gry</translation>
    </message>
    <message>
        <source>Simple</source>
        <extracomment>A type of game: without levels, played until no move is left.</extracomment>
        <translation>Zwykła</translation>
    </message>
    <message>
        <source>Tournament</source>
        <extracomment>A type of game: levels, each with a target of points.</extracomment>
        <translation>Turniej</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Opens the game&apos;s manual.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Tournament best</source>
        <extracomment>The best results of tournament games.</extracomment>
        <translation>Najlepsze turnieje</translation>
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
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix: nie udało się na czas zapisać nieukończonej gry; wcześniej zapisana gra może być nieaktualna.</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what happened to it.</extracomment>
        <translation>quorbix: zapisana gra %1: %2</translation>
    </message>
    <message>
        <source>not saved: the game&apos;s state cannot be restored as it stands</source>
        <translation>nie zapisano: stanu gry nie dałoby się tak odtworzyć</translation>
    </message>
    <message>
        <source>not saved: the folder cannot be made: %1</source>
        <translation>nie zapisano: nie można utworzyć folderu: %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>nie zapisano: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>cannot be read: it is not a regular file</source>
        <translation>nie można odczytać: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>not restored: %1</source>
        <translation>nie przywrócono: %1</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>nie można przywrócić: %1</translation>
    </message>
    <message>
        <source>not restored: it is of another board size, difficulty or game type; set aside as %1</source>
        <translation>nie przywrócono: inny rozmiar planszy, poziom trudności lub rodzaj gry; odłożono jako %1</translation>
    </message>
    <message>
        <source>cannot be set aside: %1</source>
        <translation>nie można odłożyć: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>nie można usunąć: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Start a simple game? The game in progress will be lost.</source>
        <translation>Rozpocząć zwykłą grę? Bieżąca gra zostanie utracona.</translation>
    </message>
    <message>
        <source>Start a tournament game? The game in progress will be lost.</source>
        <translation>Rozpocząć turniej? Bieżąca gra zostanie utracona.</translation>
    </message>
    <message>
        <source>Quorbix</source>
        <extracomment>The title of the game&apos;s message boxes: the game&apos;s name, kept as it is in most languages.</extracomment>
        <translation>Quorbix</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nie udało się otworzyć pomocy.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix: ustawienia %1: nie zapisano %2: nie można zapisać pliku</translation>
    </message>
    <message>
        <source>the settings file cannot be written</source>
        <translation>nie można zapisać pliku ustawień</translation>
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
<context>
    <name>Tile</name>
    <message>
        <source>red heart</source>
        <translation>czerwone serce</translation>
    </message>
    <message>
        <source>blue drop</source>
        <translation>niebieska kropla</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>żółta gwiazda</translation>
    </message>
    <message>
        <source>green clover</source>
        <translation>zielona koniczyna</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>fioletowy romb</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>pomarańczowe koło</translation>
    </message>
    <message>
        <source>cyan triangle</source>
        <translation>błękitny trójkąt</translation>
    </message>
    <message>
        <source>pink crescent</source>
        <translation>różowy półksiężyc</translation>
    </message>
    <message>
        <source>brown square</source>
        <translation>brązowy kwadrat</translation>
    </message>
    <message>
        <source>white sparkle</source>
        <translation>biały błysk</translation>
    </message>
    <message>
        <source>black cross</source>
        <translation>czarny krzyż</translation>
    </message>
    <message>
        <source>lime bolt</source>
        <translation>limonkowa błyskawica</translation>
    </message>
    <message>
        <source>teal hexagon</source>
        <translation>morski sześciokąt</translation>
    </message>
    <message>
        <source>peach ring</source>
        <translation>brzoskwiniowy pierścień</translation>
    </message>
    <message>
        <source>lavender arrow</source>
        <translation>lawendowa strzałka</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>niebieski pik</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>zielony trefl</translation>
    </message>
    <message>
        <source>orange sun</source>
        <translation>pomarańczowe słońce</translation>
    </message>
    <message>
        <source>cyan anchor</source>
        <translation>błękitna kotwica</translation>
    </message>
    <message>
        <source>pink note</source>
        <translation>różowa nuta</translation>
    </message>
    <message>
        <source>brown knight</source>
        <translation>brązowy skoczek</translation>
    </message>
    <message>
        <source>white umbrella</source>
        <translation>biały parasol</translation>
    </message>
    <message>
        <source>grey lightning</source>
        <translation>szary piorun</translation>
    </message>
    <message>
        <source>lime flower</source>
        <translation>limonkowy kwiat</translation>
    </message>
    <message>
        <source>teal plane</source>
        <translation>morski samolot</translation>
    </message>
    <message>
        <source>peach yin yang</source>
        <translation>brzoskwiniowy yin i yang</translation>
    </message>
    <message>
        <source>lavender telephone</source>
        <translation>lawendowy telefon</translation>
    </message>
    <message>
        <source>blue scarab</source>
        <translation>niebieski skarabeusz</translation>
    </message>
    <message>
        <source>gold ankh</source>
        <translation>złoty anch</translation>
    </message>
    <message>
        <source>green falcon</source>
        <translation>zielony sokół</translation>
    </message>
    <message>
        <source>turquoise fish</source>
        <translation>turkusowa ryba</translation>
    </message>
    <message>
        <source>red eye</source>
        <translation>czerwone oko</translation>
    </message>
    <message>
        <source>ochre lion</source>
        <translation>ochrowy lew</translation>
    </message>
    <message>
        <source>green cobra</source>
        <translation>zielona kobra</translation>
    </message>
    <message>
        <source>seated man</source>
        <translation>siedzący mężczyzna</translation>
    </message>
    <message>
        <source>white bull</source>
        <translation>biały byk</translation>
    </message>
    <message>
        <source>purple pillar</source>
        <translation>fioletowa kolumna</translation>
    </message>
    <message>
        <source>black cat</source>
        <translation>czarny kot</translation>
    </message>
    <message>
        <source>olive crocodile</source>
        <translation>oliwkowy krokodyl</translation>
    </message>
    <message>
        <source>seated woman</source>
        <translation>siedząca kobieta</translation>
    </message>
    <message>
        <source>blue feather</source>
        <translation>niebieskie pióro</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>czerwone słońce</translation>
    </message>
    <message>
        <source>black figure</source>
        <translation>czarna postać</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>niebieska ryba</translation>
    </message>
    <message>
        <source>green spiral</source>
        <translation>zielona spirala</translation>
    </message>
    <message>
        <source>orange bird</source>
        <translation>pomarańczowy ptak</translation>
    </message>
    <message>
        <source>purple snake</source>
        <translation>fioletowy wąż</translation>
    </message>
    <message>
        <source>brown hand</source>
        <translation>brązowa dłoń</translation>
    </message>
    <message>
        <source>pink deer</source>
        <translation>różowy jeleń</translation>
    </message>
    <message>
        <source>teal rings</source>
        <translation>morskie pierścienie</translation>
    </message>
    <message>
        <source>white moon</source>
        <translation>biały księżyc</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>zielone drzewo</translation>
    </message>
    <message>
        <source>red turtle</source>
        <translation>czerwony żółw</translation>
    </message>
    <message>
        <source>indigo eye</source>
        <translation>indygo oko</translation>
    </message>
    <message>
        <source>yellow mountains</source>
        <translation>żółte góry</translation>
    </message>
    <message>
        <source>blue waves</source>
        <translation>niebieskie fale</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>czerwona piłka</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>niebieski kwadrat</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>żółty trójkąt</translation>
    </message>
    <message>
        <source>green star</source>
        <translation>zielona gwiazda</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>fioletowe serce</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>pomarańczowy sześciokąt</translation>
    </message>
    <message>
        <source>cyan cross</source>
        <translation>błękitny krzyż</translation>
    </message>
    <message>
        <source>pink diamond</source>
        <translation>różowy romb</translation>
    </message>
    <message>
        <source>brown crescent</source>
        <translation>brązowy półksiężyc</translation>
    </message>
    <message>
        <source>white arrow</source>
        <translation>biała strzałka</translation>
    </message>
    <message>
        <source>black drop</source>
        <translation>czarna kropla</translation>
    </message>
    <message>
        <source>lime clover</source>
        <translation>limonkowa koniczyna</translation>
    </message>
    <message>
        <source>teal bolt</source>
        <translation>morska błyskawica</translation>
    </message>
    <message>
        <source>peach sparkle</source>
        <translation>brzoskwiniowy błysk</translation>
    </message>
    <message>
        <source>lavender ring</source>
        <translation>lawendowy pierścień</translation>
    </message>
    <message>
        <source>gold rosette</source>
        <translation>złota rozeta</translation>
    </message>
    <message>
        <source>silver star</source>
        <translation>srebrna gwiazda</translation>
    </message>
    <message>
        <source>copper medallion</source>
        <translation>miedziany medalion</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>niebieska tarcza</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>zielony krzyż</translation>
    </message>
    <message>
        <source>violet moon</source>
        <translation>fioletowy księżyc</translation>
    </message>
    <message>
        <source>pink lily</source>
        <translation>różowa lilia</translation>
    </message>
    <message>
        <source>grey gear</source>
        <translation>szara zębatka</translation>
    </message>
    <message>
        <source>brass crown</source>
        <translation>mosiężna korona</translation>
    </message>
    <message>
        <source>orange lozenge</source>
        <translation>pomarańczowy romb</translation>
    </message>
    <message>
        <source>cyan drop</source>
        <translation>błękitna kropla</translation>
    </message>
    <message>
        <source>pink nut</source>
        <translation>różowa nakrętka</translation>
    </message>
    <message>
        <source>bronze trefoil</source>
        <translation>brązowa koniczynka</translation>
    </message>
    <message>
        <source>green sparkle</source>
        <translation>zielony błysk</translation>
    </message>
    <message>
        <source>red spokes</source>
        <translation>czerwone szprychy</translation>
    </message>
    <message>
        <source>blue snowflake</source>
        <translation>niebieski płatek śniegu</translation>
    </message>
    <message>
        <source>yellow plate</source>
        <translation>żółta płytka</translation>
    </message>
    <message>
        <source>green knobs</source>
        <translation>zielone gałki</translation>
    </message>
    <message>
        <source>purple fern</source>
        <translation>fioletowa paproć</translation>
    </message>
    <message>
        <source>orange beads</source>
        <translation>pomarańczowe koraliki</translation>
    </message>
    <message>
        <source>cyan hexagram</source>
        <translation>błękitny heksagram</translation>
    </message>
    <message>
        <source>pink column</source>
        <translation>różowa kolumna</translation>
    </message>
    <message>
        <source>brown petals</source>
        <translation>brązowe płatki</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>biały trójkąt</translation>
    </message>
    <message>
        <source>black diamonds</source>
        <translation>czarne romby</translation>
    </message>
    <message>
        <source>lime spears</source>
        <translation>limonkowe włócznie</translation>
    </message>
    <message>
        <source>teal sun</source>
        <translation>morskie słońce</translation>
    </message>
    <message>
        <source>peach wheel</source>
        <translation>brzoskwiniowe koło</translation>
    </message>
    <message>
        <source>lavender cluster</source>
        <translation>lawendowa kiść</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>jabłko</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>słonecznik</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>krowa</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>winogrona</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>filiżanka</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>marchewka</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>gruszka</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>świnia</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>kogut</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>tulipan</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>owca</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>grzyb</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>pszczoła</translation>
    </message>
    <message>
        <source>duck</source>
        <translation>kaczka</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>koń</translation>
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
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>Nowa gra (Ctrl+N)</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <translation>Dźwięk WŁ</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <translation>Dźwięk WYŁ</translation>
    </message>
    <message>
        <source>Sound is on: switch it off (S)</source>
        <translation>Dźwięk jest włączony: wyłącz (S)</translation>
    </message>
    <message>
        <source>Sound is off: switch it on (S)</source>
        <translation>Dźwięk jest wyłączony: włącz (S)</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <translation>Podpow. WŁ</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <translation>Podpow. WYŁ</translation>
    </message>
    <message>
        <source>Hide the hint frames (H)</source>
        <translation>Ukryj ramki podpowiedzi (H)</translation>
    </message>
    <message>
        <source>Show the hint frames (H)</source>
        <translation>Pokaż ramki podpowiedzi (H)</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>The game-type button&apos;s caption: switch to a tournament game / to a simple game.</extracomment>
        <translation>Graj turniej</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <translation>Zwykła gra</translation>
    </message>
    <message>
        <source>Start a tournament game (T)</source>
        <translation>Rozpocznij turniej (T)</translation>
    </message>
    <message>
        <source>Start a simple game (T)</source>
        <translation>Rozpocznij zwykłą grę (T)</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <translation>Inne kafelki</translation>
    </message>
    <message>
        <source>Next tileset (Tab)</source>
        <translation>Następny zestaw kafelków (Tab)</translation>
    </message>
</context>
</TS>
