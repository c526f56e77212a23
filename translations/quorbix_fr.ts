<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Quorbix board</source>
        <extracomment>The accessible name of the game&apos;s view: the board with its toolbar and status band.</extracomment>
        <translation>Plateau de Quorbix</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>Where a cell of the board is: %1 its row, %2 its column, counted from 1.</extracomment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name of the table of cells that is the game&apos;s board.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns; arrow keys move, Space swaps</source>
        <extracomment>The board&apos;s description: %1 its rows, %2 its columns (7 to 12 each).</extracomment>
        <translation>%1 lignes sur %2 colonnes ; les flèches déplacent, Espace échange</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A column of the board, counted from 1 at the left.</extracomment>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of the board, counted from 1 at the top.</extracomment>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>The name of a cell of the board without a tile (for a moment, while tiles fall).</extracomment>
        <translation>vide</translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left, level %2, %3 of %4 points.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now, %2 the level, %3 the level&apos;s points so far, %4 the points the level needs.</extracomment>
        <translation>
            <numerusform>Score %1, %n coup possible, niveau %2, %3 points sur %4.</numerusform>
            <numerusform>Score %1, %n coups possibles, niveau %2, %3 points sur %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1, %n moves left.</source>
        <extracomment>The status band, said: %1 the score, %n the moves that can make a line now.</extracomment>
        <translation>
            <numerusform>Score %1, %n coup possible.</numerusform>
            <numerusform>Score %1, %n coups possibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, movable</source>
        <extracomment>A cell&apos;s name while the hint frames show a tile that can be moved to make a line: %1 the tile&apos;s name.</extracomment>
        <translation>%1, déplaçable</translation>
    </message>
    <message numerus="yes">
        <source>%n points.</source>
        <extracomment>The points a turn scored.</extracomment>
        <translation>
            <numerusform>%n point.</numerusform>
            <numerusform>%n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level passed! Now level %1, target %2.</source>
        <extracomment>%1 the new level, %2 the points it needs.</extracomment>
        <translation>Niveau réussi ! Niveau %1, objectif %2.</translation>
    </message>
    <message>
        <source>No moves left: game over. Score %1.</source>
        <extracomment>%1 the final score.</extracomment>
        <translation>Plus aucun coup possible : partie terminée. Score %1.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <extracomment>%1 the name of the tile just selected, e.g. &quot;red heart&quot;.</extracomment>
        <translation>Tuile sélectionnée : %1.</translation>
    </message>
    <message>
        <source>Selection cleared.</source>
        <translation>Sélection annulée.</translation>
    </message>
    <message>
        <source>No line: not swapped.</source>
        <extracomment>A swap refused: the two tiles would make no line of three.</extracomment>
        <translation>Aucune ligne : pas d’échange.</translation>
    </message>
    <message>
        <source>Not swapped: choose a neighbour of the selected tile.</source>
        <translation>Pas d’échange : choisissez une voisine de la tuile sélectionnée.</translation>
    </message>
    <message numerus="yes">
        <source>New tournament game, %1 by %2, %n moves left.</source>
        <extracomment>A new game begins: %1 the columns, %2 the rows, %n the moves that can make a line.</extracomment>
        <translation>
            <numerusform>Nouveau tournoi, %1 sur %2, %n coup possible.</numerusform>
            <numerusform>Nouveau tournoi, %1 sur %2, %n coups possibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %1 by %2, %n moves left.</source>
        <translation>
            <numerusform>Nouvelle partie, %1 sur %2, %n coup possible.</numerusform>
            <numerusform>Nouvelle partie, %1 sur %2, %n coups possibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tileset %1.</source>
        <extracomment>Another set of tile pictures is shown: %1 its name, as in the menu &quot;Tilesets&quot;.</extracomment>
        <translation>Motif %1.</translation>
    </message>
    <message>
        <source>Hints shown.</source>
        <translation>Indices affichés.</translation>
    </message>
    <message>
        <source>Hints hidden.</source>
        <translation>Indices masqués.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Son activé.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Son coupé.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbix</source>
        <translation>À propos de Quorbix</translation>
    </message>
    <message>
        <source>Quorbix Version %1</source>
        <extracomment>%1 the version number, e.g. 1.91. About 21 letters&apos; room.</extracomment>
        <translation>Quorbix version %1</translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The game costs nothing. In capitals if your script has them; about 12 letters&apos; room.</extracomment>
        <translation>GRATUIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More games</source>
        <extracomment>Opens the maker&apos;s web site in the browser. A button of about 14 letters&apos; room.</extracomment>
        <translation>Autres jeux</translation>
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
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <extracomment>Under the name field, when a character was refused; about 40 letters&apos; room.</extracomment>
        <translation>Ce caractère ne peut pas figurer dans un nom.</translation>
    </message>
    <message>
        <source>Stored as &quot;%1&quot;</source>
        <extracomment>Under the name field, when the best results cannot keep the name as typed: %1 the name as they will keep it (other letters spelled in Latin ones or replaced by &apos;?&apos;). About 30 letters&apos; room besides the name.</extracomment>
        <translation>Sera enregistré sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %n characters.</source>
        <translation>
            <numerusform>Veuillez saisir au plus %n caractère.</numerusform>
            <numerusform>Veuillez saisir au plus %n caractères.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFinish</name>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>CHighRes</name>
    <message>
        <source>Best results</source>
        <extracomment>The title of the table of the ten best results.</extracomment>
        <translation>Meilleurs résultats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sizes</source>
        <extracomment>The frame around the board-size buttons (7 x 7 to 12 x 12); about 9 letters&apos; room.</extracomment>
        <translation>Tailles</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The frame around the buttons Easy, Middle, Hard.</extracomment>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board size: columns by rows (&quot;7 x 7&quot;); the board is square.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The heading of the column of players&apos; names.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The heading of the column of points scored.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>The results could not be read: %1.</source>
        <extracomment>%1 says why, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Les résultats n’ont pas pu être lus&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CMyQuorbixApp</name>
    <message>
        <source>Your unfinished game cannot be kept:
%1.

You can play on, but the game
will not be there when you start again.</source>
        <translation>Votre partie en cours ne peut pas être gardée :
%1.

Vous pouvez continuer à jouer, mais la partie
ne sera plus là au prochain lancement.</translation>
    </message>
    <message>
        <source>Your settings cannot be kept:
%1.

They apply until you close the game.</source>
        <translation>Vos réglages ne peuvent pas être gardés :
%1.

Ils s’appliquent jusqu’à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>Quorbix is already running and keeps your unfinished game.

This copy plays a new game, which is not kept when you close it.</source>
        <translation>Quorbix est déjà lancé et garde votre partie en cours.

Cette copie joue une nouvelle partie, qui n’est pas gardée à sa fermeture.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty (the fewest colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Middle</source>
        <extracomment>A difficulty (between Easy and Hard). A button of about 6 letters&apos; room.</extracomment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty (the most colours of tiles). A button of about 6 letters&apos; room.</extracomment>
        <translation>Difficile</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message>
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>Votre résultat de %1 n’entre plus dans les meilleurs résultats&#xa0;: de meilleurs résultats ont été enregistrés pendant que vous saisissiez votre nom.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Partie terminée.</translation>
    </message>
    <message>
        <source>Your result of %1 could not be saved.
The best results file cannot be written:
%2.</source>
        <extracomment>%1 the points, %2 why the file cannot be written.</extracomment>
        <translation>Votre résultat de %1 n’a pas pu être enregistré.
Le fichier des meilleurs résultats ne peut pas être écrit :
%2.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.
The best results file cannot be written:
%2.

Retry when it is free,
or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>Votre résultat de %1 ne peut pas être enregistré pour l’instant.
Le fichier des meilleurs résultats ne peut pas être écrit :
%2.

Choisissez « Réessayer » quand il sera libre,
ou « Annuler » pour renoncer au résultat.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorbix Help</source>
        <translation>Aide de Quorbix</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>A button of the help window: back to the manual&apos;s first page.</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button of the help window: the page shown before, as in a web browser.</extracomment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <extracomment>A button of the help window: the page shown after, as in a web browser.</extracomment>
        <translation>Suiva&amp;nt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>New</source>
        <extracomment>Toolbar button that starts a new game. One word on a square face: about 54 pixels wide at 17 pixels bold (5 letters); a longer word is set smaller, down to 11 pixels.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <extracomment>Toolbar button showing that sounds play. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); longer lines are set smaller, down to 9 pixels.</extracomment>
        <translation>Son ACTIF</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <extracomment>Toolbar button showing that sounds are off. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Son COUPÉ</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <extracomment>Toolbar button showing that the blinking hint frames are shown. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Indices ACTIFS</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <extracomment>Toolbar button showing that the hint frames are hidden. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Indices COUPÉS</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>Toolbar button in a simple game: a click starts a tournament. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Jouer en tournoi</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <extracomment>Toolbar button in a tournament: a click starts a simple game. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Partie simple</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <extracomment>Toolbar button that shows the tiles with the next set of pictures. Two lines split at the space, each at most 52 pixels wide at 13 pixels bold (about 7 letters); set smaller down to 9 pixels.</extracomment>
        <translation>Motif suivant</translation>
    </message>
    <message>
        <source>Scores:</source>
        <extracomment>Label before the score, left of six digits: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Paires</source>
        <extracomment>Label before the number of moves that can make a line now (three digits): one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Label before the tournament&apos;s level number (two digits), in a small frame: one line of at most 64 pixels at 13 pixels bold (about 8 letters); set smaller down to 10 pixels.</extracomment>
        <translation>Niveau</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>File menu: starts a new game.</extracomment>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Size of game</source>
        <translation>Taille du plateau</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <extracomment>A board of %1 by %1 cells.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>Number of colors</source>
        <extracomment>The number of kinds of tile: the game&apos;s difficulty.</extracomment>
        <translation>Nombre de couleurs</translation>
    </message>
    <message>
        <source>Tilesets</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Get hints</source>
        <translation>Afficher les indices</translation>
    </message>
    <message>
        <source>Type of game</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Simple</source>
        <extracomment>A type of game: without levels, played until no move is left.</extracomment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Tournament</source>
        <extracomment>A type of game: levels, each with a target of points.</extracomment>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;À propos ...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Opens the game&apos;s manual.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Meilleurs résultats</translation>
    </message>
    <message>
        <source>Tournament best</source>
        <extracomment>The best results of tournament games.</extracomment>
        <translation>Meilleurs tournois</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your result: %1.</source>
        <extracomment>The points of the game just ended, as the end-of-game dialogs show them.</extracomment>
        <translation>Votre résultat&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a record file cannot be used: it is a device, a pipe or a socket.</extracomment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <extracomment>Why a record file cannot be written now.</extracomment>
        <translation>un autre programme le garde verrouillé</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>too short to be a saved game</source>
        <translation>trop court pour être une partie enregistrée</translation>
    </message>
    <message>
        <source>not a saved game of Quorbix</source>
        <translation>pas une partie enregistrée de Quorbix</translation>
    </message>
    <message>
        <source>saved by a later version of the game</source>
        <translation>enregistrée par une version plus récente du jeu</translation>
    </message>
    <message>
        <source>its length does not match its contents</source>
        <translation>sa longueur ne correspond pas à son contenu</translation>
    </message>
    <message>
        <source>damaged (checksum mismatch)</source>
        <translation>endommagée (somme de contrôle incorrecte)</translation>
    </message>
    <message>
        <source>a value is out of range</source>
        <translation>une valeur est hors limites</translation>
    </message>
    <message>
        <source>the board is not one that can be played</source>
        <translation>le plateau n’est pas jouable</translation>
    </message>
    <message>
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix&#xa0;: la partie en cours n’a pas pu être écrite à temps&#xa0;; la partie enregistrée auparavant n’est peut-être plus à jour.</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what happened to it.</extracomment>
        <translation>quorbix : partie enregistrée %1 : %2</translation>
    </message>
    <message>
        <source>not saved: the game&apos;s state cannot be restored as it stands</source>
        <translation>non enregistrée : l’état de la partie ne pourrait pas être restauré tel quel</translation>
    </message>
    <message>
        <source>not saved: the folder cannot be made: %1</source>
        <translation>non enregistrée : le dossier ne peut pas être créé : %1</translation>
    </message>
    <message>
        <source>not saved: %1</source>
        <translation>non enregistrée : %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>cannot be read: it is not a regular file</source>
        <translation>illisible : ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not restored: %1</source>
        <translation>non restaurée : %1</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>ne peut pas être restaurée : %1</translation>
    </message>
    <message>
        <source>not restored: it is of another board size, difficulty or game type; set aside as %1</source>
        <translation>non restaurée : autre taille de plateau, difficulté ou type de partie ; mise de côté sous %1</translation>
    </message>
    <message>
        <source>cannot be set aside: %1</source>
        <translation>ne peut pas être mise de côté : %1</translation>
    </message>
    <message>
        <source>cannot be removed: %1</source>
        <translation>ne peut pas être supprimée : %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Start a simple game? The game in progress will be lost.</source>
        <translation>Commencer une partie simple ? La partie en cours sera perdue.</translation>
    </message>
    <message>
        <source>Start a tournament game? The game in progress will be lost.</source>
        <translation>Commencer un tournoi ? La partie en cours sera perdue.</translation>
    </message>
    <message>
        <source>Quorbix</source>
        <extracomment>The title of the game&apos;s message boxes: the game&apos;s name, kept as it is in most languages.</extracomment>
        <translation>Quorbix</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible d’ouvrir l’aide.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix&#xa0;: paramètres %1&#xa0;: %2 non enregistré&#xa0;: le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the settings file cannot be written</source>
        <translation>le fichier des réglages ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>quorbix: no sound: %1</source>
        <extracomment>A line on the terminal; %1 the system&apos;s reason the sound library cannot be opened.</extracomment>
        <translation>quorbix&#xa0;: pas de son&#xa0;: %1</translation>
    </message>
    <message>
        <source>quorbix: no sound: libpulse lacks %1</source>
        <extracomment>A line on the terminal; %1 a function of the sound library.</extracomment>
        <translation>quorbix&#xa0;: pas de son&#xa0;: libpulse n’a pas %1</translation>
    </message>
</context>
<context>
    <name>Tile</name>
    <message>
        <source>red heart</source>
        <translation>cœur rouge</translation>
    </message>
    <message>
        <source>blue drop</source>
        <translation>goutte bleue</translation>
    </message>
    <message>
        <source>yellow star</source>
        <translation>étoile jaune</translation>
    </message>
    <message>
        <source>green clover</source>
        <translation>trèfle vert</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>losange violet</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>cercle orange</translation>
    </message>
    <message>
        <source>cyan triangle</source>
        <translation>triangle cyan</translation>
    </message>
    <message>
        <source>pink crescent</source>
        <translation>croissant rose</translation>
    </message>
    <message>
        <source>brown square</source>
        <translation>carré marron</translation>
    </message>
    <message>
        <source>white sparkle</source>
        <translation>éclat blanc</translation>
    </message>
    <message>
        <source>black cross</source>
        <translation>croix noire</translation>
    </message>
    <message>
        <source>lime bolt</source>
        <translation>éclair vert citron</translation>
    </message>
    <message>
        <source>teal hexagon</source>
        <translation>hexagone bleu canard</translation>
    </message>
    <message>
        <source>peach ring</source>
        <translation>anneau pêche</translation>
    </message>
    <message>
        <source>lavender arrow</source>
        <translation>flèche lavande</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>pique bleu</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>trèfle vert</translation>
    </message>
    <message>
        <source>orange sun</source>
        <translation>soleil orange</translation>
    </message>
    <message>
        <source>cyan anchor</source>
        <translation>ancre cyan</translation>
    </message>
    <message>
        <source>pink note</source>
        <translation>note rose</translation>
    </message>
    <message>
        <source>brown knight</source>
        <translation>cavalier marron</translation>
    </message>
    <message>
        <source>white umbrella</source>
        <translation>parapluie blanc</translation>
    </message>
    <message>
        <source>grey lightning</source>
        <translation>foudre grise</translation>
    </message>
    <message>
        <source>lime flower</source>
        <translation>fleur vert citron</translation>
    </message>
    <message>
        <source>teal plane</source>
        <translation>avion bleu canard</translation>
    </message>
    <message>
        <source>peach yin yang</source>
        <translation>yin et yang pêche</translation>
    </message>
    <message>
        <source>lavender telephone</source>
        <translation>téléphone lavande</translation>
    </message>
    <message>
        <source>blue scarab</source>
        <translation>scarabée bleu</translation>
    </message>
    <message>
        <source>gold ankh</source>
        <translation>ânkh doré</translation>
    </message>
    <message>
        <source>green falcon</source>
        <translation>faucon vert</translation>
    </message>
    <message>
        <source>turquoise fish</source>
        <translation>poisson turquoise</translation>
    </message>
    <message>
        <source>red eye</source>
        <translation>œil rouge</translation>
    </message>
    <message>
        <source>ochre lion</source>
        <translation>lion ocre</translation>
    </message>
    <message>
        <source>green cobra</source>
        <translation>cobra vert</translation>
    </message>
    <message>
        <source>seated man</source>
        <translation>homme assis</translation>
    </message>
    <message>
        <source>white bull</source>
        <translation>taureau blanc</translation>
    </message>
    <message>
        <source>purple pillar</source>
        <translation>pilier violet</translation>
    </message>
    <message>
        <source>black cat</source>
        <translation>chat noir</translation>
    </message>
    <message>
        <source>olive crocodile</source>
        <translation>crocodile olive</translation>
    </message>
    <message>
        <source>seated woman</source>
        <translation>femme assise</translation>
    </message>
    <message>
        <source>blue feather</source>
        <translation>plume bleue</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>soleil rouge</translation>
    </message>
    <message>
        <source>black figure</source>
        <translation>silhouette noire</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>poisson bleu</translation>
    </message>
    <message>
        <source>green spiral</source>
        <translation>spirale verte</translation>
    </message>
    <message>
        <source>orange bird</source>
        <translation>oiseau orange</translation>
    </message>
    <message>
        <source>purple snake</source>
        <translation>serpent violet</translation>
    </message>
    <message>
        <source>brown hand</source>
        <translation>main marron</translation>
    </message>
    <message>
        <source>pink deer</source>
        <translation>cerf rose</translation>
    </message>
    <message>
        <source>teal rings</source>
        <translation>anneaux bleu canard</translation>
    </message>
    <message>
        <source>white moon</source>
        <translation>lune blanche</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>arbre vert</translation>
    </message>
    <message>
        <source>red turtle</source>
        <translation>tortue rouge</translation>
    </message>
    <message>
        <source>indigo eye</source>
        <translation>œil indigo</translation>
    </message>
    <message>
        <source>yellow mountains</source>
        <translation>montagnes jaunes</translation>
    </message>
    <message>
        <source>blue waves</source>
        <translation>vagues bleues</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>balle rouge</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>carré bleu</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triangle jaune</translation>
    </message>
    <message>
        <source>green star</source>
        <translation>étoile verte</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>cœur violet</translation>
    </message>
    <message>
        <source>orange hexagon</source>
        <translation>hexagone orange</translation>
    </message>
    <message>
        <source>cyan cross</source>
        <translation>croix cyan</translation>
    </message>
    <message>
        <source>pink diamond</source>
        <translation>losange rose</translation>
    </message>
    <message>
        <source>brown crescent</source>
        <translation>croissant marron</translation>
    </message>
    <message>
        <source>white arrow</source>
        <translation>flèche blanche</translation>
    </message>
    <message>
        <source>black drop</source>
        <translation>goutte noire</translation>
    </message>
    <message>
        <source>lime clover</source>
        <translation>trèfle vert citron</translation>
    </message>
    <message>
        <source>teal bolt</source>
        <translation>éclair bleu canard</translation>
    </message>
    <message>
        <source>peach sparkle</source>
        <translation>éclat pêche</translation>
    </message>
    <message>
        <source>lavender ring</source>
        <translation>anneau lavande</translation>
    </message>
    <message>
        <source>gold rosette</source>
        <translation>rosace dorée</translation>
    </message>
    <message>
        <source>silver star</source>
        <translation>étoile argentée</translation>
    </message>
    <message>
        <source>copper medallion</source>
        <translation>médaillon cuivré</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>bouclier bleu</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>croix verte</translation>
    </message>
    <message>
        <source>violet moon</source>
        <translation>lune violette</translation>
    </message>
    <message>
        <source>pink lily</source>
        <translation>lys rose</translation>
    </message>
    <message>
        <source>grey gear</source>
        <translation>engrenage gris</translation>
    </message>
    <message>
        <source>brass crown</source>
        <translation>couronne en laiton</translation>
    </message>
    <message>
        <source>orange lozenge</source>
        <translation>losange orange</translation>
    </message>
    <message>
        <source>cyan drop</source>
        <translation>goutte cyan</translation>
    </message>
    <message>
        <source>pink nut</source>
        <translation>écrou rose</translation>
    </message>
    <message>
        <source>bronze trefoil</source>
        <translation>trilobe en bronze</translation>
    </message>
    <message>
        <source>green sparkle</source>
        <translation>éclat vert</translation>
    </message>
    <message>
        <source>red spokes</source>
        <translation>rayons rouges</translation>
    </message>
    <message>
        <source>blue snowflake</source>
        <translation>flocon bleu</translation>
    </message>
    <message>
        <source>yellow plate</source>
        <translation>plaque jaune</translation>
    </message>
    <message>
        <source>green knobs</source>
        <translation>boutons verts</translation>
    </message>
    <message>
        <source>purple fern</source>
        <translation>fougère violette</translation>
    </message>
    <message>
        <source>orange beads</source>
        <translation>perles orange</translation>
    </message>
    <message>
        <source>cyan hexagram</source>
        <translation>hexagramme cyan</translation>
    </message>
    <message>
        <source>pink column</source>
        <translation>colonne rose</translation>
    </message>
    <message>
        <source>brown petals</source>
        <translation>pétales marron</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>triangle blanc</translation>
    </message>
    <message>
        <source>black diamonds</source>
        <translation>losanges noirs</translation>
    </message>
    <message>
        <source>lime spears</source>
        <translation>lances vert citron</translation>
    </message>
    <message>
        <source>teal sun</source>
        <translation>soleil bleu canard</translation>
    </message>
    <message>
        <source>peach wheel</source>
        <translation>roue pêche</translation>
    </message>
    <message>
        <source>lavender cluster</source>
        <translation>grappe lavande</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>pomme</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>tournesol</translation>
    </message>
    <message>
        <source>cow</source>
        <translation>vache</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>raisin</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>tasse</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>carotte</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>poire</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>cochon</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>coq</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>tulipe</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>mouton</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>champignon</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>abeille</translation>
    </message>
    <message>
        <source>duck</source>
        <translation>canard</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>cheval</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>Nouvelle partie (Ctrl+N)</translation>
    </message>
    <message>
        <source>Sound ON</source>
        <translation>Son ACTIF</translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <translation>Son COUPÉ</translation>
    </message>
    <message>
        <source>Sound is on: switch it off (S)</source>
        <translation>Le son est activé : le couper (S)</translation>
    </message>
    <message>
        <source>Sound is off: switch it on (S)</source>
        <translation>Le son est coupé : l’activer (S)</translation>
    </message>
    <message>
        <source>Hint ON</source>
        <translation>Indices ACTIFS</translation>
    </message>
    <message>
        <source>Hint OFF</source>
        <translation>Indices COUPÉS</translation>
    </message>
    <message>
        <source>Hide the hint frames (H)</source>
        <translation>Masquer les cadres d’indice (H)</translation>
    </message>
    <message>
        <source>Show the hint frames (H)</source>
        <translation>Afficher les cadres d’indice (H)</translation>
    </message>
    <message>
        <source>Get Tour</source>
        <extracomment>The game-type button&apos;s caption: switch to a tournament game / to a simple game.</extracomment>
        <translation>Jouer en tournoi</translation>
    </message>
    <message>
        <source>Get Usual</source>
        <translation>Partie simple</translation>
    </message>
    <message>
        <source>Start a tournament game (T)</source>
        <translation>Commencer un tournoi (T)</translation>
    </message>
    <message>
        <source>Start a simple game (T)</source>
        <translation>Commencer une partie simple (T)</translation>
    </message>
    <message>
        <source>Next tileset</source>
        <translation>Motif suivant</translation>
    </message>
    <message>
        <source>Next tileset (Tab)</source>
        <translation>Motif suivant (Tab)</translation>
    </message>
</context>
</TS>
