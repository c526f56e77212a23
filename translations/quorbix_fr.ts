<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Sera enregistré sous « %1 »</translation>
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
        <source>Your result of %1 could not be saved.

The record file &quot;%2&quot; cannot be written: %3.</source>
        <extracomment>%1 the points, %2 the record file&apos;s path, %3 why it cannot be written.</extracomment>
        <translation>Votre résultat de %1 n’a pas pu être enregistré.

Le fichier des résultats «&#xa0;%2&#xa0;» ne peut pas être écrit&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Your result of %1 cannot be saved now.

The record file &quot;%2&quot; cannot be written: %3.

Retry when it is free, or Cancel to give up the result.</source>
        <extracomment>%1 the points, %2 the record file&apos;s path, %3 why. &quot;Retry&quot; and &quot;Cancel&quot; are the buttons under this text, as Qt&apos;s own catalogue names them in your language.</extracomment>
        <translation>Votre résultat de %1 ne peut pas être enregistré pour l’instant.

Le fichier des résultats «&#xa0;%2&#xa0;» ne peut pas être écrit&#xa0;: %3.

Choisissez «&#xa0;Réessayer&#xa0;» quand il sera libre, ou «&#xa0;Annuler&#xa0;» pour renoncer au résultat.</translation>
    </message>
    <message>
        <source>Your result of %1 no longer enters the best results: better results were stored while you entered your name.</source>
        <translation>Votre résultat de %1 n’entre plus dans les meilleurs résultats&#xa0;: de meilleurs résultats ont été enregistrés pendant que vous saisissiez votre nom.</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Partie terminée.</translation>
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
        <translation>Score :</translation>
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
        <source>quorbix: saved game %1: not saved: the game&apos;s state cannot be restored as it stands</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file.</extracomment>
        <translation>quorbix&#xa0;: partie enregistrée %1&#xa0;: non enregistrée&#xa0;: l’état de la partie ne pourrait pas être restauré tel quel</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: the folder cannot be made: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>quorbix&#xa0;: partie enregistrée %1&#xa0;: non enregistrée&#xa0;: le dossier ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not saved: %2</source>
        <translation>quorbix&#xa0;: partie enregistrée %1&#xa0;: non enregistrée&#xa0;: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be read: %2</source>
        <translation>quorbix&#xa0;: partie enregistrée %1&#xa0;: lecture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be read: it is not a regular file</source>
        <translation>quorbix&#xa0;: partie enregistrée %1&#xa0;: lecture impossible&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not restored: %2</source>
        <extracomment>A line on the terminal; %1 the saved game&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>quorbix&#xa0;: partie enregistrée %1&#xa0;: non restaurée&#xa0;: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: not restored: it is of another board size, difficulty or game type; set aside</source>
        <translation>quorbix&#xa0;: partie enregistrée %1&#xa0;: non restaurée&#xa0;: autre taille de plateau, difficulté ou type de partie&#xa0;; mise de côté</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be set aside: %2</source>
        <translation>quorbix&#xa0;: partie enregistrée %1&#xa0;: impossible de la mettre de côté&#xa0;: %2</translation>
    </message>
    <message>
        <source>quorbix: saved game %1: cannot be removed: %2</source>
        <translation>quorbix&#xa0;: partie enregistrée %1&#xa0;: impossible de la supprimer&#xa0;: %2</translation>
    </message>
    <message>
        <source>Quorbix: the unfinished game could not be written in time; the game kept from before may be out of date.</source>
        <extracomment>A line on the terminal when the window closed before the game could be saved.</extracomment>
        <translation>Quorbix&#xa0;: la partie en cours n’a pas pu être écrite à temps&#xa0;; la partie enregistrée auparavant n’est peut-être plus à jour.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quorbix: settings %1: %2 not saved: the file cannot be written</source>
        <extracomment>A line on the terminal; %1 the settings file, %2 the setting&apos;s name.</extracomment>
        <translation>quorbix&#xa0;: paramètres %1&#xa0;: %2 non enregistré&#xa0;: le fichier ne peut pas être écrit</translation>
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
</TS>
