<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Quorbix board</source>
        <extracomment>The accessible name of the game&apos;s view: the board with its toolbar and status band.</extracomment>
        <translation>Tablero de Quorbix</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a cell of the board is: %1 its row, %2 its column, counted from 1.</extracomment>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name of the table of cells that is the game&apos;s board.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns; arrow keys move, Space swaps</source>
        <extracomment>The board&apos;s description: %1 its rows, %2 its columns (7 to 12 each).</extracomment>
        <translation>%1 filas por %2 columnas; las flechas mueven, Espacio intercambia</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board, counted from 1 at the left.</extracomment>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board, counted from 1 at the top.</extracomment>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>The name of a cell of the board without a tile (for a moment, while tiles fall).</extracomment>
        <translation>vacía</translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left, level %2, %3 of %4 points.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now, %2 the level, %3 the level&apos;s points so far, %4 the points the level needs.</extracomment>
        <translation>
            <numerusform>Puntuación: %1, queda %n jugada, nivel %2, %3 de %4 puntos.</numerusform>
            <numerusform>Puntuación: %1, quedan %n jugadas, nivel %2, %3 de %4 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now.</extracomment>
        <translation>
            <numerusform>Puntuación: %1, queda %n jugada.</numerusform>
            <numerusform>Puntuación: %1, quedan %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, movable</source>
        <extracomment>A cell&apos;s name while the hint frames show a tile that can be moved to make a line: %1 the tile&apos;s name.</extracomment>
        <translation>%1, se puede mover</translation>
    </message>
    <message numerus="yes">
        <source>%n points.</source>
        <extracomment>The points a turn scored.</extracomment>
        <translation>
            <numerusform>Un punto.</numerusform>
            <numerusform>%n puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level passed! Now level %1, target %2.</source>
        <extracomment>%1 the new level, %2 the points it needs.</extracomment>
        <translation>¡Nivel superado! Ahora nivel %1, objetivo %2.</translation>
    </message>
    <message>
        <source>No moves left: game over. Score %1.</source>
        <extracomment>%1 the final score.</extracomment>
        <translation>No quedan jugadas: fin de la partida. Puntuación: %1.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>%1 the name of the tile just selected, e.g. &quot;red heart&quot;.</extracomment>
        <translation>Ficha seleccionada: %1.</translation>
    </message>
    <message>
        <source>Selection cleared.</source>
        <translation>Selección quitada.</translation>
    </message>
    <message>
        <source>No line: not swapped.</source>
        <extracomment>A swap refused: the two tiles would make no line of three.</extracomment>
        <translation>No hay línea: sin intercambio.</translation>
    </message>
    <message>
        <source>Not swapped: choose a neighbour of the selected tile.</source>
        <translation>Sin intercambio: elige una vecina de la ficha seleccionada.</translation>
    </message>
    <message numerus="yes">
        <source>New tournament game, %1 by %2, %n moves left.</source>
        <extracomment>A new game begins: %1 the columns, %2 the rows, %n the moves that can make a line.</extracomment>
        <translation>
            <numerusform>Torneo nuevo, %1 por %2, queda %n jugada.</numerusform>
            <numerusform>Torneo nuevo, %1 por %2, quedan %n jugadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %1 by %2, %n moves left.</source>
        <translation>
            <numerusform>Partida nueva, %1 por %2, queda %n jugada.</numerusform>
            <numerusform>Partida nueva, %1 por %2, quedan %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tileset %1.</source>
        <extracomment>Another set of tile pictures is shown: %1 its name, as in the menu &quot;Tilesets&quot;.</extracomment>
        <translation>Juego de fichas %1.</translation>
    </message>
    <message>
        <source>Hints shown.</source>
        <translation>Pistas visibles.</translation>
    </message>
    <message>
        <source>Hints hidden.</source>
        <translation>Pistas ocultas.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Sonido activado.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Sonido desactivado.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbix</source>
        <translation>Acerca de Quorbix</translation>
    </message>
    <message>
        <source>Quorbix Version %1</source>
        <extracomment>%1 the version number, e.g. 1.91. About 21 letters&apos; room.</extracomment>
        <translation>Quorbix versión %1</translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The game costs nothing. In capitals if your script has them; about 12 letters&apos; room.</extracomment>
        <translation>GRATIS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>More games</source>
        <extracomment>Opens the maker&apos;s web site in the browser. A button of about 14 letters&apos; room.</extracomment>
        <translation>Más juegos</translation>
    </message>
</context>
<context>
    <name>CBitmapOkButton</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CEnterName</name>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <extracomment>Under the name field, when a character was refused; about 40 letters&apos; room.</extracomment>
        <translation>Ese carácter no puede formar parte de un nombre.</translation>
    </message>
    <message>
        <source>Stored as &quot;%1&quot;</source>
        <extracomment>Under the name field, when the best results cannot keep the name as typed: %1 the name as they will keep it (other letters spelled in Latin ones or replaced by &apos;?&apos;). About 30 letters&apos; room besides the name.</extracomment>
        <translation>Se guardará como «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Escribe como máximo un carácter.</numerusform>
            <numerusform>Escribe como máximo %n caracteres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFinish</name>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
</context>
<context>
    <name>CHighRes</name>
    <message>
        <source>Best results</source>
        <extracomment>The title of the table of the ten best results.</extracomment>
        <translation>Mejores resultados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sizes</source>
        <extracomment>The frame around the board-size buttons (7 x 7 to 12 x 12); about 9 letters&apos; room.</extracomment>
        <translation>Tamaños</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The frame around the buttons Easy, Middle, Hard.</extracomment>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns by rows (&quot;7 x 7&quot;); the board is square.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The heading of the column of players&apos; names.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The heading of the column of points scored.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>The results could not be read: %1.</source>
        <extracomment>%1 says why, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>No se han podido leer los resultados: %1.</translation>
    </message>
</context>
<context>
    <name>CMyQuorbixApp</name>
    <message>
        <source>Your unfinished game cannot be kept:
%1.

You can play on, but the game
will not be there when you start again.</source>
        <translation>Tu partida sin terminar no se puede guardar:
%1.

Puedes seguir jugando, pero la partida
no estará la próxima vez que empieces.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept:
%1.

They apply until you close the game.</source>
        <translation>Tu configuración no se puede guardar:
%1.

Se aplica hasta que cierres el juego.</translation>
    </message>
    <message>
        <source>Quorbix is already running and keeps your unfinished game.

This copy plays a new game, which is not kept when you close it.</source>
        <translation>Quorbix ya se está ejecutando y guarda tu partida sin terminar.

Esta copia juega una partida nueva, que no se guarda al cerrarla.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty (the fewest colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Middle</source>
        <extracomment>A difficulty (between Easy and Hard). A button of about 6 letters&apos; room.</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty (the most colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Difícil</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>Tu resultado de %1 ya no entra en los mejores resultados: se guardaron resultados mejores mientras escribías tu nombre.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>Your result of %1 could not be saved.
The best results file cannot be written:
%2.</source>
        <extracomment>%1 the points, %2 why the file cannot be written.</extracomment>
        <translation>Tu resultado de %1 no se pudo guardar.
El archivo de mejores resultados no se puede escribir:
%2.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.
The best results file cannot be written:
%2.

Retry when it is free,
or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>Tu resultado de %1 no se puede guardar ahora.
El archivo de mejores resultados no se puede escribir:
%2.

Elige «Reintentar» cuando esté libre
o «Cancelar» para renunciar al resultado.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorbix Help</source>
        <translation>Ayuda de Quorbix</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>A button of the help window: back to the manual&apos;s first page.</extracomment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button of the help window: the page shown before, as in a web browser.</extracomment>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <extracomment>A button of the help window: the page shown after, as in a web browser.</extracomment>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>New</source>
        <extracomment>Toolbar button that starts a new game. One word on a square face: about 54 pixels wide at 17 pixels bold (5 letters); a longer word is set smaller, down to 11 pixels.</extracomment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <extracomment>Toolbar button showing that sounds play. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); longer lines are set smaller, down to 9 pixels.</extracomment>
        <translation>Sonido SÍ</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <extracomment>Toolbar button showing that sounds are off. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Sonido NO</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <extracomment>Toolbar button showing that the blinking hint frames are shown. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Pistas SÍ</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <extracomment>Toolbar button showing that the hint frames are hidden. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Pistas NO</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>Toolbar button in a simple game: a click starts a tournament. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Jugar torneo</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <extracomment>Toolbar button in a tournament: a click starts a simple game. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Partida simple</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <extracomment>Toolbar button that shows the tiles with the next set of pictures. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Cambiar fichas</translation>
    </message>
    <message>
        <source>Scores:</source>
        <extracomment>Label before the score, left of six digits: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Paires</source>
        <extracomment>Label before the number of moves that can make a line now (three digits): one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Label before the tournament&apos;s level number (two digits), in a small frame: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the end-of-game dialogs, painted on the button itself: one word of at most 58 pixels at 17 pixels bold (about 5 letters); a longer word is set smaller, down to 11 pixels. Use the word of this language&apos;s OK buttons.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu: starts a new game.</extracomment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Size of game</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <extracomment>A board of %1 by %1 cells.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Number of colors</source>
        <extracomment>The number of kinds of tile: the game&apos;s difficulty.</extracomment>
        <translation>Número de colores</translation>
    </message>
    <message>
        <source>Tilesets</source>
        <translation>Juegos de fichas</translation>
    </message>
    <message>
        <source>Get hints</source>
        <translation>Mostrar pistas</translation>
    </message>
    <message>
        <source>Type of game</source>
        <translation>Tipo de partida</translation>
    </message>
    <message>
        <source>Simple</source>
        <extracomment>A type of game: without levels, played until no move is left.</extracomment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Tournament</source>
        <extracomment>A type of game: levels, each with a target of points.</extracomment>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Acerca de ...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Opens the game&apos;s manual.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Mejores resultados</translation>
    </message>
    <message>
        <source>Tournament best</source>
        <extracomment>The best results of tournament games.</extracomment>
        <translation>Mejores torneos</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your result: %1.</source>
        <extracomment>The points of the game just ended, as the end-of-game dialogs show them.</extracomment>
        <translation>Tu resultado: %1.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a record file cannot be used: it is a device, a pipe or a socket.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <extracomment>Why a record file cannot be written now.</extracomment>
        <translation>otro programa lo mantiene bloqueado</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>too short to be a saved game</source>
        <translation>demasiado corto para ser una partida guardada</translation>
    </message>
    <message>
        <source>not a saved game of Quorbix</source>
        <translation>no es una partida guardada de Quorbix</translation>
    </message>
    <message>
        <source>saved by a later version of the game</source>
        <translation>guardada por una versión más reciente del juego</translation>
    </message>
    <message>
        <source>its length does not match its contents</source>
        <translation>su longitud no coincide con su contenido</translation>
    </message>
    <message>
        <source>damaged (checksum mismatch)</source>
        <translation>dañada (la suma de comprobación no coincide)</translation>
    </message>
    <message>
        <source>a value is out of range</source>
        <translation>un valor está fuera de rango</translation>
    </message>
    <message>
        <source>the board is not one that can be played</source>
        <translation>el tablero no se puede jugar</translation>
    </message>
    <message>
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix: la partida sin terminar no se pudo escribir a tiempo; la partida guardada antes puede estar desactualizada.</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what happened to it.</extracomment>
        <translation>quorbix: partida guardada %1: %2</translation>
    </message>
    <message>
        <source>not saved: the game&apos;s state cannot be restored as it stands</source>
        <translation>no guardada: el estado de la partida no se podría restaurar tal como está</translation>
    </message>
    <message>
        <source>not saved: the folder cannot be made: %1</source>
        <translation>no guardada: no se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>no guardada: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>cannot be read: it is not a regular file</source>
        <translation>no se puede leer: no es un archivo normal</translation>
    </message>
    <message>
        <source>not restored: %1</source>
        <translation>no restaurada: %1</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>no se puede restaurar: %1</translation>
    </message>
    <message>
        <source>not restored: it is of another board size, difficulty or game type; set aside as %1</source>
        <translation>no restaurada: es de otro tamaño de tablero, dificultad o tipo de partida; apartada como %1</translation>
    </message>
    <message>
        <source>cannot be set aside: %1</source>
        <translation>no se puede apartar: %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>no se puede eliminar: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Start a simple game? The game in progress will be lost.</source>
        <translation>¿Empezar una partida simple? Se perderá la partida en curso.</translation>
    </message>
    <message>
        <source>Start a tournament game? The game in progress will be lost.</source>
        <translation>¿Empezar un torneo? Se perderá la partida en curso.</translation>
    </message>
    <message>
        <source>Quorbix</source>
        <extracomment>The title of the game&apos;s message boxes: the game&apos;s name, kept as it is in most languages.</extracomment>
        <translation>Quorbix</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo abrir la ayuda.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix: configuración %1: %2 no guardado: no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>the settings file cannot be written</source>
        <translation>el archivo de configuración no se puede escribir</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>quorbix: no sound: %1</source>
        <extracomment>A line on the terminal; %1 the system&apos;s reason the sound library cannot be opened.</extracomment>
        <translation>quorbix: sin sonido: %1</translation>
    </message>
    <message>
        <source>quorbix: no sound: libpulse lacks %1</source>
        <extracomment>A line on the terminal; %1 a function of the sound library.</extracomment>
        <translation>quorbix: sin sonido: a libpulse le falta %1</translation>
    </message>
</context>
<context>
    <name>Tile</name>
    <message>
        <source>red heart</source>
        <translation>corazón rojo</translation>
    </message>
    <message>
        <source>blue drop</source>
        <translation>gota azul</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>estrella amarilla</translation>
    </message>
    <message>
        <source>green clover</source>
        <translation>trébol verde</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>rombo morado</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>círculo naranja</translation>
    </message>
    <message>
        <source>cyan triangle</source>
        <translation>triángulo cian</translation>
    </message>
    <message>
        <source>pink crescent</source>
        <translation>media luna rosa</translation>
    </message>
    <message>
        <source>brown square</source>
        <translation>cuadrado marrón</translation>
    </message>
    <message>
        <source>white sparkle</source>
        <translation>destello blanco</translation>
    </message>
    <message>
        <source>black cross</source>
        <translation>cruz negra</translation>
    </message>
    <message>
        <source>lime bolt</source>
        <translation>rayo verde lima</translation>
    </message>
    <message>
        <source>teal hexagon</source>
        <translation>hexágono verde azulado</translation>
    </message>
    <message>
        <source>peach ring</source>
        <translation>anillo melocotón</translation>
    </message>
    <message>
        <source>lavender arrow</source>
        <translation>flecha lavanda</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>pica azul</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>trébol verde</translation>
    </message>
    <message>
        <source>orange sun</source>
        <translation>sol naranja</translation>
    </message>
    <message>
        <source>cyan anchor</source>
        <translation>ancla cian</translation>
    </message>
    <message>
        <source>pink note</source>
        <translation>nota rosa</translation>
    </message>
    <message>
        <source>brown knight</source>
        <translation>caballo de ajedrez marrón</translation>
    </message>
    <message>
        <source>white umbrella</source>
        <translation>paraguas blanco</translation>
    </message>
    <message>
        <source>grey lightning</source>
        <translation>relámpago gris</translation>
    </message>
    <message>
        <source>lime flower</source>
        <translation>flor verde lima</translation>
    </message>
    <message>
        <source>teal plane</source>
        <translation>avión verde azulado</translation>
    </message>
    <message>
        <source>peach yin yang</source>
        <translation>yin yang melocotón</translation>
    </message>
    <message>
        <source>lavender telephone</source>
        <translation>teléfono lavanda</translation>
    </message>
    <message>
        <source>blue scarab</source>
        <translation>escarabajo azul</translation>
    </message>
    <message>
        <source>gold ankh</source>
        <translation>anj dorado</translation>
    </message>
    <message>
        <source>green falcon</source>
        <translation>halcón verde</translation>
    </message>
    <message>
        <source>turquoise fish</source>
        <translation>pez turquesa</translation>
    </message>
    <message>
        <source>red eye</source>
        <translation>ojo rojo</translation>
    </message>
    <message>
        <source>ochre lion</source>
        <translation>león ocre</translation>
    </message>
    <message>
        <source>green cobra</source>
        <translation>cobra verde</translation>
    </message>
    <message>
        <source>seated man</source>
        <translation>hombre sentado</translation>
    </message>
    <message>
        <source>white bull</source>
        <translation>toro blanco</translation>
    </message>
    <message>
        <source>purple pillar</source>
        <translation>columna morada</translation>
    </message>
    <message>
        <source>black cat</source>
        <translation>gato negro</translation>
    </message>
    <message>
        <source>olive crocodile</source>
        <translation>cocodrilo verde oliva</translation>
    </message>
    <message>
        <source>seated woman</source>
        <translation>mujer sentada</translation>
    </message>
    <message>
        <source>blue feather</source>
        <translation>pluma azul</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>sol rojo</translation>
    </message>
    <message>
        <source>black figure</source>
        <translation>figura negra</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>pez azul</translation>
    </message>
    <message>
        <source>green spiral</source>
        <translation>espiral verde</translation>
    </message>
    <message>
        <source>orange bird</source>
        <translation>pájaro naranja</translation>
    </message>
    <message>
        <source>purple snake</source>
        <translation>serpiente morada</translation>
    </message>
    <message>
        <source>brown hand</source>
        <translation>mano marrón</translation>
    </message>
    <message>
        <source>pink deer</source>
        <translation>ciervo rosa</translation>
    </message>
    <message>
        <source>teal rings</source>
        <translation>anillos verde azulado</translation>
    </message>
    <message>
        <source>white moon</source>
        <translation>luna blanca</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>árbol verde</translation>
    </message>
    <message>
        <source>red turtle</source>
        <translation>tortuga roja</translation>
    </message>
    <message>
        <source>indigo eye</source>
        <translation>ojo índigo</translation>
    </message>
    <message>
        <source>yellow mountains</source>
        <translation>montañas amarillas</translation>
    </message>
    <message>
        <source>blue waves</source>
        <translation>olas azules</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>pelota roja</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>cuadrado azul</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triángulo amarillo</translation>
    </message>
    <message>
        <source>green star</source>
        <translation>estrella verde</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>corazón morado</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>hexágono naranja</translation>
    </message>
    <message>
        <source>cyan cross</source>
        <translation>cruz cian</translation>
    </message>
    <message>
        <source>pink diamond</source>
        <translation>rombo rosa</translation>
    </message>
    <message>
        <source>brown crescent</source>
        <translation>media luna marrón</translation>
    </message>
    <message>
        <source>white arrow</source>
        <translation>flecha blanca</translation>
    </message>
    <message>
        <source>black drop</source>
        <translation>gota negra</translation>
    </message>
    <message>
        <source>lime clover</source>
        <translation>trébol verde lima</translation>
    </message>
    <message>
        <source>teal bolt</source>
        <translation>rayo verde azulado</translation>
    </message>
    <message>
        <source>peach sparkle</source>
        <translation>destello melocotón</translation>
    </message>
    <message>
        <source>lavender ring</source>
        <translation>anillo lavanda</translation>
    </message>
    <message>
        <source>gold rosette</source>
        <translation>roseta dorada</translation>
    </message>
    <message>
        <source>silver star</source>
        <translation>estrella plateada</translation>
    </message>
    <message>
        <source>copper medallion</source>
        <translation>medallón de cobre</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>escudo azul</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>cruz verde</translation>
    </message>
    <message>
        <source>violet moon</source>
        <translation>luna violeta</translation>
    </message>
    <message>
        <source>pink lily</source>
        <translation>lirio rosa</translation>
    </message>
    <message>
        <source>grey gear</source>
        <translation>engranaje gris</translation>
    </message>
    <message>
        <source>brass crown</source>
        <translation>corona de latón</translation>
    </message>
    <message>
        <source>orange lozenge</source>
        <translation>rombo naranja</translation>
    </message>
    <message>
        <source>cyan drop</source>
        <translation>gota cian</translation>
    </message>
    <message>
        <source>pink nut</source>
        <translation>tuerca rosa</translation>
    </message>
    <message>
        <source>bronze trefoil</source>
        <translation>trébol de bronce</translation>
    </message>
    <message>
        <source>green sparkle</source>
        <translation>destello verde</translation>
    </message>
    <message>
        <source>red spokes</source>
        <translation>radios rojos</translation>
    </message>
    <message>
        <source>blue snowflake</source>
        <translation>copo de nieve azul</translation>
    </message>
    <message>
        <source>yellow plate</source>
        <translation>placa amarilla</translation>
    </message>
    <message>
        <source>green knobs</source>
        <translation>botones verdes</translation>
    </message>
    <message>
        <source>purple fern</source>
        <translation>helecho morado</translation>
    </message>
    <message>
        <source>orange beads</source>
        <translation>cuentas naranjas</translation>
    </message>
    <message>
        <source>cyan hexagram</source>
        <translation>hexagrama cian</translation>
    </message>
    <message>
        <source>pink column</source>
        <translation>columna rosa</translation>
    </message>
    <message>
        <source>brown petals</source>
        <translation>pétalos marrones</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>triángulo blanco</translation>
    </message>
    <message>
        <source>black diamonds</source>
        <translation>rombos negros</translation>
    </message>
    <message>
        <source>lime spears</source>
        <translation>lanzas verde lima</translation>
    </message>
    <message>
        <source>teal sun</source>
        <translation>sol verde azulado</translation>
    </message>
    <message>
        <source>peach wheel</source>
        <translation>rueda melocotón</translation>
    </message>
    <message>
        <source>lavender cluster</source>
        <translation>racimo lavanda</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>manzana</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girasol</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>vaca</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uvas</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>taza</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>zanahoria</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>cerdo</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>gallo</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>tulipán</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>oveja</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>seta</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>abeja</translation>
    </message>
    <message>
        <source>duck</source>
        <translation>pato</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>caballo</translation>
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
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>Partida nueva (Ctrl+N)</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <translation>Sonido SÍ</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <translation>Sonido NO</translation>
    </message>
    <message>
        <source>Sound is on: switch it off (S)</source>
        <translation>El sonido está activado: desactivarlo (S)</translation>
    </message>
    <message>
        <source>Sound is off: switch it on (S)</source>
        <translation>El sonido está desactivado: activarlo (S)</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <translation>Pistas SÍ</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <translation>Pistas NO</translation>
    </message>
    <message>
        <source>Hide the hint frames (H)</source>
        <translation>Ocultar los marcos de pista (H)</translation>
    </message>
    <message>
        <source>Show the hint frames (H)</source>
        <translation>Mostrar los marcos de pista (H)</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>The game-type button&apos;s caption: switch to a tournament game / to a simple game.</extracomment>
        <translation>Jugar torneo</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <translation>Partida simple</translation>
    </message>
    <message>
        <source>Start a tournament game (T)</source>
        <translation>Empezar un torneo (T)</translation>
    </message>
    <message>
        <source>Start a simple game (T)</source>
        <translation>Empezar una partida simple (T)</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <translation>Cambiar fichas</translation>
    </message>
    <message>
        <source>Next tileset (Tab)</source>
        <translation>Siguiente juego de fichas (Tab)</translation>
    </message>
</context>
</TS>
