<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Quorbix board</source>
        <extracomment>The accessible name of the game&apos;s view: the board with its toolbar and status band.</extracomment>
        <translation>Поле Quorbix</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a cell of the board is: %1 its row, %2 its column, counted from 1.</extracomment>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name of the table of cells that is the game&apos;s board.</extracomment>
        <translation>Поле</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns; arrow keys move, Space swaps</source>
        <extracomment>The board&apos;s description: %1 its rows, %2 its columns (7 to 12 each).</extracomment>
        <translation>%1 строк на %2 столбцов; стрелки перемещают, пробел меняет местами</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board, counted from 1 at the left.</extracomment>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board, counted from 1 at the top.</extracomment>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>The name of a cell of the board without a tile (for a moment, while tiles fall).</extracomment>
        <translation>пусто</translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left, level %2, %3 of %4 points.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now, %2 the level, %3 the level&apos;s points so far, %4 the points the level needs.</extracomment>
        <translation>
            <numerusform>Очки: %1, остался %n ход, уровень %2, набрано %3 из %4.</numerusform>
            <numerusform>Очки: %1, осталось %n хода, уровень %2, набрано %3 из %4.</numerusform>
            <numerusform>Очки: %1, осталось %n ходов, уровень %2, набрано %3 из %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now.</extracomment>
        <translation>
            <numerusform>Очки: %1, остался %n ход.</numerusform>
            <numerusform>Очки: %1, осталось %n хода.</numerusform>
            <numerusform>Очки: %1, осталось %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, movable</source>
        <extracomment>A cell&apos;s name while the hint frames show a tile that can be moved to make a line: %1 the tile&apos;s name.</extracomment>
        <translation>%1, можно сходить</translation>
    </message>
    <message numerus="yes">
        <source>%n points.</source>
        <extracomment>The points a turn scored.</extracomment>
        <translation>
            <numerusform>%n очко.</numerusform>
            <numerusform>%n очка.</numerusform>
            <numerusform>%n очков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level passed! Now level %1, target %2.</source>
        <extracomment>%1 the new level, %2 the points it needs.</extracomment>
        <translation>Уровень пройден! Теперь уровень %1, цель %2.</translation>
    </message>
    <message>
        <source>No moves left: game over. Score %1.</source>
        <extracomment>%1 the final score.</extracomment>
        <translation>Ходов больше нет: игра окончена. Очки: %1.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>%1 the name of the tile just selected, e.g. &quot;red heart&quot;.</extracomment>
        <translation>Выбрана фишка: %1.</translation>
    </message>
    <message>
        <source>Selection cleared.</source>
        <translation>Выбор снят.</translation>
    </message>
    <message>
        <source>No line: not swapped.</source>
        <extracomment>A swap refused: the two tiles would make no line of three.</extracomment>
        <translation>Ряда нет: фишки не поменялись.</translation>
    </message>
    <message>
        <source>Not swapped: choose a neighbour of the selected tile.</source>
        <translation>Фишки не поменялись: выберите соседку выбранной фишки.</translation>
    </message>
    <message numerus="yes">
        <source>New tournament game, %1 by %2, %n moves left.</source>
        <extracomment>A new game begins: %1 the columns, %2 the rows, %n the moves that can make a line.</extracomment>
        <translation>
            <numerusform>Новый турнир, %1 на %2, остался %n ход.</numerusform>
            <numerusform>Новый турнир, %1 на %2, осталось %n хода.</numerusform>
            <numerusform>Новый турнир, %1 на %2, осталось %n ходов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %1 by %2, %n moves left.</source>
        <translation>
            <numerusform>Новая игра, %1 на %2, остался %n ход.</numerusform>
            <numerusform>Новая игра, %1 на %2, осталось %n хода.</numerusform>
            <numerusform>Новая игра, %1 на %2, осталось %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tileset %1.</source>
        <extracomment>Another set of tile pictures is shown: %1 its name, as in the menu &quot;Tilesets&quot;.</extracomment>
        <translation>Набор фишек %1.</translation>
    </message>
    <message>
        <source>Hints shown.</source>
        <translation>Подсказки показаны.</translation>
    </message>
    <message>
        <source>Hints hidden.</source>
        <translation>Подсказки скрыты.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Звук включён.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Звук выключен.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbix</source>
        <translation>О программе Quorbix</translation>
    </message>
    <message>
        <source>Quorbix Version %1</source>
        <extracomment>%1 the version number, e.g. 1.91. About 21 letters&apos; room.</extracomment>
        <translation>Quorbix, версия %1</translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The game costs nothing. In capitals if your script has them; about 12 letters&apos; room.</extracomment>
        <translation>БЕСПЛАТНО</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More games</source>
        <extracomment>Opens the maker&apos;s web site in the browser. A button of about 14 letters&apos; room.</extracomment>
        <translation>Другие игры</translation>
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
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <extracomment>Under the name field, when a character was refused; about 40 letters&apos; room.</extracomment>
        <translation>Этот символ нельзя использовать в имени.</translation>
    </message>
    <message>
        <source>Stored as &quot;%1&quot;</source>
        <extracomment>Under the name field, when the best results cannot keep the name as typed: %1 the name as they will keep it (other letters spelled in Latin ones or replaced by &apos;?&apos;). About 30 letters&apos; room besides the name.</extracomment>
        <translation>Будет сохранено как «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Введите не более %n символа.</numerusform>
            <numerusform>Введите не более %n символов.</numerusform>
            <numerusform>Введите не более %n символов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFinish</name>
    <message>
        <source>Game over</source>
        <translation>Игра окончена</translation>
    </message>
</context>
<context>
    <name>CHighRes</name>
    <message>
        <source>Best results</source>
        <extracomment>The title of the table of the ten best results.</extracomment>
        <translation>Лучшие результаты</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sizes</source>
        <extracomment>The frame around the board-size buttons (7 x 7 to 12 x 12); about 9 letters&apos; room.</extracomment>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The frame around the buttons Easy, Middle, Hard.</extracomment>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns by rows (&quot;7 x 7&quot;); the board is square.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The heading of the column of players&apos; names.</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The heading of the column of points scored.</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>The results could not be read: %1.</source>
        <extracomment>%1 says why, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Не удалось прочитать результаты: %1.</translation>
    </message>
</context>
<context>
    <name>CMyQuorbixApp</name>
    <message>
        <source>Your unfinished game cannot be kept:
%1.

You can play on, but the game
will not be there when you start again.</source>
        <translation>Незаконченную игру нельзя сохранить:
%1.

Можно играть дальше, но при следующем
запуске этой игры уже не будет.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept:
%1.

They apply until you close the game.</source>
        <translation>Настройки нельзя сохранить:
%1.

Они действуют, пока вы не закроете игру.</translation>
    </message>
    <message>
        <source>Quorbix is already running and keeps your unfinished game.

This copy plays a new game, which is not kept when you close it.</source>
        <translation>Quorbix уже запущен и хранит вашу незаконченную игру.

Эта копия начинает новую игру, которая не сохранится после закрытия.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty (the fewest colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Middle</source>
        <extracomment>A difficulty (between Easy and Hard). A button of about 6 letters&apos; room.</extracomment>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty (the most colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Трудно</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>Ваш результат %1 больше не входит в лучшие результаты: пока вы вводили имя, были сохранены более высокие результаты.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Игра окончена.</translation>
    </message>
    <message>
        <source>Your result of %1 could not be saved.
The best results file cannot be written:
%2.</source>
        <extracomment>%1 the points, %2 why the file cannot be written.</extracomment>
        <translation>Ваш результат %1 не удалось сохранить.
Файл лучших результатов нельзя записать:
%2.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.
The best results file cannot be written:
%2.

Retry when it is free,
or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>Ваш результат %1 сейчас нельзя сохранить.
Файл лучших результатов нельзя записать:
%2.

Нажмите «Повторить», когда он освободится,
или «Отмена», чтобы отказаться от результата.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorbix Help</source>
        <translation>Справка Quorbix</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>A button of the help window: back to the manual&apos;s first page.</extracomment>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button of the help window: the page shown before, as in a web browser.</extracomment>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <extracomment>A button of the help window: the page shown after, as in a web browser.</extracomment>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>New</source>
        <extracomment>Toolbar button that starts a new game. One word on a square face: about 54 pixels wide at 17 pixels bold (5 letters); a longer word is set smaller, down to 11 pixels.</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <extracomment>Toolbar button showing that sounds play. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); longer lines are set smaller, down to 9 pixels.</extracomment>
        <translation>Звук ВКЛ</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <extracomment>Toolbar button showing that sounds are off. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Звук ВЫКЛ</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <extracomment>Toolbar button showing that the blinking hint frames are shown. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Подск. ВКЛ</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <extracomment>Toolbar button showing that the hint frames are hidden. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Подск. ВЫКЛ</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>Toolbar button in a simple game: a click starts a tournament. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Играть турнир</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <extracomment>Toolbar button in a tournament: a click starts a simple game. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Простая игра</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <extracomment>Toolbar button that shows the tiles with the next set of pictures. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Другие фишки</translation>
    </message>
    <message>
        <source>Scores:</source>
        <extracomment>Label before the score, left of six digits: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Paires</source>
        <extracomment>Label before the number of moves that can make a line now (three digits): one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Label before the tournament&apos;s level number (two digits), in a small frame: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Уровень</translation>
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
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu: starts a new game.</extracomment>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Size of game</source>
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <extracomment>A board of %1 by %1 cells.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Number of colors</source>
        <extracomment>The number of kinds of tile: the game&apos;s difficulty.</extracomment>
        <translation>Число цветов</translation>
    </message>
    <message>
        <source>Tilesets</source>
        <translation>Наборы фишек</translation>
    </message>
    <message>
        <source>Get hints</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Type of game</source>
        <translation>Вид игры</translation>
    </message>
    <message>
        <source>Simple</source>
        <extracomment>A type of game: without levels, played until no move is left.</extracomment>
        <translation>Простая</translation>
    </message>
    <message>
        <source>Tournament</source>
        <extracomment>A type of game: levels, each with a target of points.</extracomment>
        <translation>Турнир</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Opens the game&apos;s manual.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Лучшие результаты</translation>
    </message>
    <message>
        <source>Tournament best</source>
        <extracomment>The best results of tournament games.</extracomment>
        <translation>Лучшие турниры</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your result: %1.</source>
        <extracomment>The points of the game just ended, as the end-of-game dialogs show them.</extracomment>
        <translation>Ваш результат: %1.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a record file cannot be used: it is a device, a pipe or a socket.</extracomment>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <extracomment>Why a record file cannot be written now.</extracomment>
        <translation>он заблокирован другой программой</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>too short to be a saved game</source>
        <translation>слишком короткий для сохранённой игры</translation>
    </message>
    <message>
        <source>not a saved game of Quorbix</source>
        <translation>не сохранённая игра Quorbix</translation>
    </message>
    <message>
        <source>saved by a later version of the game</source>
        <translation>сохранена более новой версией игры</translation>
    </message>
    <message>
        <source>its length does not match its contents</source>
        <translation>длина не соответствует содержимому</translation>
    </message>
    <message>
        <source>damaged (checksum mismatch)</source>
        <translation>повреждена (не совпадает контрольная сумма)</translation>
    </message>
    <message>
        <source>a value is out of range</source>
        <translation>значение вне допустимого диапазона</translation>
    </message>
    <message>
        <source>the board is not one that can be played</source>
        <translation>на этом поле нельзя играть</translation>
    </message>
    <message>
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix: незаконченную игру не удалось записать вовремя; ранее сохранённая игра может быть устаревшей.</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what happened to it.</extracomment>
        <translation>quorbix: сохранённая игра %1: %2</translation>
    </message>
    <message>
        <source>not saved: the game&apos;s state cannot be restored as it stands</source>
        <translation>не сохранена: состояние игры нельзя было бы восстановить в таком виде</translation>
    </message>
    <message>
        <source>not saved: the folder cannot be made: %1</source>
        <translation>не сохранена: нельзя создать папку: %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>не сохранена: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>нельзя прочитать: %1</translation>
    </message>
    <message>
        <source>cannot be read: it is not a regular file</source>
        <translation>нельзя прочитать: это не обычный файл</translation>
    </message>
    <message>
        <source>not restored: %1</source>
        <translation>не восстановлена: %1</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>нельзя восстановить: %1</translation>
    </message>
    <message>
        <source>not restored: it is of another board size, difficulty or game type; set aside as %1</source>
        <translation>не восстановлена: другой размер поля, сложность или вид игры; отложена как %1</translation>
    </message>
    <message>
        <source>cannot be set aside: %1</source>
        <translation>нельзя отложить: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>нельзя удалить: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Start a simple game? The game in progress will be lost.</source>
        <translation>Начать простую игру? Текущая игра будет потеряна.</translation>
    </message>
    <message>
        <source>Start a tournament game? The game in progress will be lost.</source>
        <translation>Начать турнир? Текущая игра будет потеряна.</translation>
    </message>
    <message>
        <source>Quorbix</source>
        <extracomment>The title of the game&apos;s message boxes: the game&apos;s name, kept as it is in most languages.</extracomment>
        <translation>Quorbix</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не удалось открыть справку.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix: настройки %1: %2 не сохранено: не удаётся записать файл</translation>
    </message>
    <message>
        <source>the settings file cannot be written</source>
        <translation>файл настроек нельзя записать</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>quorbix: no sound: %1</source>
        <extracomment>A line on the terminal; %1 the system&apos;s reason the sound library cannot be opened.</extracomment>
        <translation>quorbix: нет звука: %1</translation>
    </message>
    <message>
        <source>quorbix: no sound: libpulse lacks %1</source>
        <extracomment>A line on the terminal; %1 a function of the sound library.</extracomment>
        <translation>quorbix: нет звука: в libpulse нет %1</translation>
    </message>
</context>
<context>
    <name>Tile</name>
    <message>
        <source>red heart</source>
        <translation>красное сердце</translation>
    </message>
    <message>
        <source>blue drop</source>
        <translation>синяя капля</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>жёлтая звезда</translation>
    </message>
    <message>
        <source>green clover</source>
        <translation>зелёный клевер</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>фиолетовый ромб</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>оранжевый круг</translation>
    </message>
    <message>
        <source>cyan triangle</source>
        <translation>голубой треугольник</translation>
    </message>
    <message>
        <source>pink crescent</source>
        <translation>розовый полумесяц</translation>
    </message>
    <message>
        <source>brown square</source>
        <translation>коричневый квадрат</translation>
    </message>
    <message>
        <source>white sparkle</source>
        <translation>белая искра</translation>
    </message>
    <message>
        <source>black cross</source>
        <translation>чёрный крест</translation>
    </message>
    <message>
        <source>lime bolt</source>
        <translation>салатовая молния</translation>
    </message>
    <message>
        <source>teal hexagon</source>
        <translation>бирюзовый шестиугольник</translation>
    </message>
    <message>
        <source>peach ring</source>
        <translation>персиковое кольцо</translation>
    </message>
    <message>
        <source>lavender arrow</source>
        <translation>лавандовая стрелка</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>синие пики</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>зелёные трефы</translation>
    </message>
    <message>
        <source>orange sun</source>
        <translation>оранжевое солнце</translation>
    </message>
    <message>
        <source>cyan anchor</source>
        <translation>голубой якорь</translation>
    </message>
    <message>
        <source>pink note</source>
        <translation>розовая нота</translation>
    </message>
    <message>
        <source>brown knight</source>
        <translation>коричневый конь</translation>
    </message>
    <message>
        <source>white umbrella</source>
        <translation>белый зонт</translation>
    </message>
    <message>
        <source>grey lightning</source>
        <translation>серая молния</translation>
    </message>
    <message>
        <source>lime flower</source>
        <translation>салатовый цветок</translation>
    </message>
    <message>
        <source>teal plane</source>
        <translation>бирюзовый самолёт</translation>
    </message>
    <message>
        <source>peach yin yang</source>
        <translation>персиковый инь-ян</translation>
    </message>
    <message>
        <source>lavender telephone</source>
        <translation>лавандовый телефон</translation>
    </message>
    <message>
        <source>blue scarab</source>
        <translation>синий скарабей</translation>
    </message>
    <message>
        <source>gold ankh</source>
        <translation>золотой анх</translation>
    </message>
    <message>
        <source>green falcon</source>
        <translation>зелёный сокол</translation>
    </message>
    <message>
        <source>turquoise fish</source>
        <translation>бирюзовая рыба</translation>
    </message>
    <message>
        <source>red eye</source>
        <translation>красный глаз</translation>
    </message>
    <message>
        <source>ochre lion</source>
        <translation>охристый лев</translation>
    </message>
    <message>
        <source>green cobra</source>
        <translation>зелёная кобра</translation>
    </message>
    <message>
        <source>seated man</source>
        <translation>сидящий мужчина</translation>
    </message>
    <message>
        <source>white bull</source>
        <translation>белый бык</translation>
    </message>
    <message>
        <source>purple pillar</source>
        <translation>фиолетовая колонна</translation>
    </message>
    <message>
        <source>black cat</source>
        <translation>чёрная кошка</translation>
    </message>
    <message>
        <source>olive crocodile</source>
        <translation>оливковый крокодил</translation>
    </message>
    <message>
        <source>seated woman</source>
        <translation>сидящая женщина</translation>
    </message>
    <message>
        <source>blue feather</source>
        <translation>синее перо</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>красное солнце</translation>
    </message>
    <message>
        <source>black figure</source>
        <translation>чёрная фигура</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>синяя рыба</translation>
    </message>
    <message>
        <source>green spiral</source>
        <translation>зелёная спираль</translation>
    </message>
    <message>
        <source>orange bird</source>
        <translation>оранжевая птица</translation>
    </message>
    <message>
        <source>purple snake</source>
        <translation>фиолетовая змея</translation>
    </message>
    <message>
        <source>brown hand</source>
        <translation>коричневая рука</translation>
    </message>
    <message>
        <source>pink deer</source>
        <translation>розовый олень</translation>
    </message>
    <message>
        <source>teal rings</source>
        <translation>бирюзовые кольца</translation>
    </message>
    <message>
        <source>white moon</source>
        <translation>белая луна</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>зелёное дерево</translation>
    </message>
    <message>
        <source>red turtle</source>
        <translation>красная черепаха</translation>
    </message>
    <message>
        <source>indigo eye</source>
        <translation>индиговый глаз</translation>
    </message>
    <message>
        <source>yellow mountains</source>
        <translation>жёлтые горы</translation>
    </message>
    <message>
        <source>blue waves</source>
        <translation>синие волны</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>красный мяч</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>синий квадрат</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>жёлтый треугольник</translation>
    </message>
    <message>
        <source>green star</source>
        <translation>зелёная звезда</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>фиолетовое сердце</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>оранжевый шестиугольник</translation>
    </message>
    <message>
        <source>cyan cross</source>
        <translation>голубой крест</translation>
    </message>
    <message>
        <source>pink diamond</source>
        <translation>розовый ромб</translation>
    </message>
    <message>
        <source>brown crescent</source>
        <translation>коричневый полумесяц</translation>
    </message>
    <message>
        <source>white arrow</source>
        <translation>белая стрелка</translation>
    </message>
    <message>
        <source>black drop</source>
        <translation>чёрная капля</translation>
    </message>
    <message>
        <source>lime clover</source>
        <translation>салатовый клевер</translation>
    </message>
    <message>
        <source>teal bolt</source>
        <translation>бирюзовая молния</translation>
    </message>
    <message>
        <source>peach sparkle</source>
        <translation>персиковая искра</translation>
    </message>
    <message>
        <source>lavender ring</source>
        <translation>лавандовое кольцо</translation>
    </message>
    <message>
        <source>gold rosette</source>
        <translation>золотая розетка</translation>
    </message>
    <message>
        <source>silver star</source>
        <translation>серебряная звезда</translation>
    </message>
    <message>
        <source>copper medallion</source>
        <translation>медный медальон</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>синий щит</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>зелёный крест</translation>
    </message>
    <message>
        <source>violet moon</source>
        <translation>фиолетовая луна</translation>
    </message>
    <message>
        <source>pink lily</source>
        <translation>розовая лилия</translation>
    </message>
    <message>
        <source>grey gear</source>
        <translation>серая шестерёнка</translation>
    </message>
    <message>
        <source>brass crown</source>
        <translation>латунная корона</translation>
    </message>
    <message>
        <source>orange lozenge</source>
        <translation>оранжевый ромб</translation>
    </message>
    <message>
        <source>cyan drop</source>
        <translation>голубая капля</translation>
    </message>
    <message>
        <source>pink nut</source>
        <translation>розовая гайка</translation>
    </message>
    <message>
        <source>bronze trefoil</source>
        <translation>бронзовый трилистник</translation>
    </message>
    <message>
        <source>green sparkle</source>
        <translation>зелёная искра</translation>
    </message>
    <message>
        <source>red spokes</source>
        <translation>красные спицы</translation>
    </message>
    <message>
        <source>blue snowflake</source>
        <translation>синяя снежинка</translation>
    </message>
    <message>
        <source>yellow plate</source>
        <translation>жёлтая пластинка</translation>
    </message>
    <message>
        <source>green knobs</source>
        <translation>зелёные шишечки</translation>
    </message>
    <message>
        <source>purple fern</source>
        <translation>фиолетовый папоротник</translation>
    </message>
    <message>
        <source>orange beads</source>
        <translation>оранжевые бусины</translation>
    </message>
    <message>
        <source>cyan hexagram</source>
        <translation>голубая гексаграмма</translation>
    </message>
    <message>
        <source>pink column</source>
        <translation>розовая колонна</translation>
    </message>
    <message>
        <source>brown petals</source>
        <translation>коричневые лепестки</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>белый треугольник</translation>
    </message>
    <message>
        <source>black diamonds</source>
        <translation>чёрные ромбы</translation>
    </message>
    <message>
        <source>lime spears</source>
        <translation>салатовые копья</translation>
    </message>
    <message>
        <source>teal sun</source>
        <translation>бирюзовое солнце</translation>
    </message>
    <message>
        <source>peach wheel</source>
        <translation>персиковое колесо</translation>
    </message>
    <message>
        <source>lavender cluster</source>
        <translation>лавандовая гроздь</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>яблоко</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>подсолнух</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>корова</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>виноград</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>чашка</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>морковь</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>груша</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>свинья</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>петух</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>тюльпан</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>овца</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>гриб</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>пчела</translation>
    </message>
    <message>
        <source>duck</source>
        <translation>утка</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>лошадь</translation>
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
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>Новая игра (Ctrl+N)</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <translation>Звук ВКЛ</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <translation>Звук ВЫКЛ</translation>
    </message>
    <message>
        <source>Sound is on: switch it off (S)</source>
        <translation>Звук включён: выключить (S)</translation>
    </message>
    <message>
        <source>Sound is off: switch it on (S)</source>
        <translation>Звук выключен: включить (S)</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <translation>Подск. ВКЛ</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <translation>Подск. ВЫКЛ</translation>
    </message>
    <message>
        <source>Hide the hint frames (H)</source>
        <translation>Скрыть рамки подсказок (H)</translation>
    </message>
    <message>
        <source>Show the hint frames (H)</source>
        <translation>Показать рамки подсказок (H)</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>The game-type button&apos;s caption: switch to a tournament game / to a simple game.</extracomment>
        <translation>Играть турнир</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <translation>Простая игра</translation>
    </message>
    <message>
        <source>Start a tournament game (T)</source>
        <translation>Начать турнир (T)</translation>
    </message>
    <message>
        <source>Start a simple game (T)</source>
        <translation>Начать простую игру (T)</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <translation>Другие фишки</translation>
    </message>
    <message>
        <source>Next tileset (Tab)</source>
        <translation>Следующий набор фишек (Tab)</translation>
    </message>
</context>
</TS>
