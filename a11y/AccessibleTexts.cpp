// The words the screen reader is told, from the state of the game.
#include "a11y/AccessibleTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "res/ResourceTable.h"
#include "res/TileNames.h"

namespace a11y {

namespace {

// The words spoken are in the context "Accessible"; the tiles' names in "Tile" and the tilesets'
// in "Tileset", as the menu shows them.
QString Tr(const char* text) {
    return QCoreApplication::translate("Accessible", text);
}

// A sentence counting `n` things: the catalogue's plural form for the language in play. English
// loads no catalogue, and Qt's own English plural would say "1 moves left", so without a
// translation the English sentence for one thing, `one`, is said for 1.
QString Counted(const char* many, const char* one, int n) {
    const QString said = QCoreApplication::translate("Accessible", many, nullptr, n);
    if (n == 1 && said == QString::fromUtf8(many).replace(QLatin1String("%n"), QStringLiteral("1")))
        return QString::fromUtf8(one);
    return said;
}

bool HasSelection(const BoardState& s) {
    return s.selX >= 0 && s.selY >= 0;
}

QString TileAt(const BoardState& s, int x, int y) {
    const char* name = res::TileName(s.tileset, s.At(x, y));
    if (!name)
        //: The name of a cell of the board without a tile (for a moment, while tiles fall).
        return Tr(QT_TRANSLATE_NOOP("Accessible", "empty"));
    return QCoreApplication::translate("Tile", name);
}

// "Score 120, 12 moves left.", with the level and its progress in a tournament game when
// `withLevel`.
QString ScoreAndMoves(const BoardState& s, bool withLevel) {
    if (withLevel && s.tournament)
        //: The status band, said: %1 the score, %n the moves that can make a line now, %2 the
        //: level, %3 the level's points so far, %4 the points the level needs.
        return Counted(QT_TRANSLATE_N_NOOP("Accessible",
                                           "Score %1, %n moves left, level %2, %3 of %4 points."),
                       "Score %1, 1 move left, level %2, %3 of %4 points.", s.moves)
            .arg(s.score)
            .arg(s.level)
            .arg(s.progress)
            .arg(s.levelTarget);
    //: The status band, said: %1 the score, %n the moves that can make a line now.
    return Counted(QT_TRANSLATE_N_NOOP("Accessible", "Score %1, %n moves left."),
                   "Score %1, 1 move left.", s.moves)
        .arg(s.score);
}

}  // namespace

QString CellName(const BoardState& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.cols || y >= s.rows)
        return QString();
    QString name = TileAt(s, x, y);
    if (s.hintsShown && s.hinted[y][x] && s.At(x, y) >= 0)
        //: A cell's name while the hint frames show a tile that can be moved to make a line:
        //: %1 the tile's name.
        name = Tr(QT_TRANSLATE_NOOP("Accessible", "%1, movable")).arg(name);
    return name;
}

QString StatusText(const BoardState& s) {
    return ScoreAndMoves(s, true);
}

QString TurnText(const BoardState& before, const BoardState& after) {
    if (!after.SameBoard(before) || after.score != before.score || after.level != before.level) {
        const std::int32_t gained = after.score - before.score;
        // One sentence each, said one after the other.
        QStringList said;
        if (gained > 0)
            //: The points a turn scored.
            said << Counted(QT_TRANSLATE_N_NOOP("Accessible", "%n points."), "1 point.", gained);
        if (after.tournament && after.level > before.level)
            //: %1 the new level, %2 the points it needs.
            said << Tr(QT_TRANSLATE_NOOP("Accessible", "Level passed! Now level %1, target %2."))
                        .arg(after.level)
                        .arg(after.levelTarget);
        if (after.moves == 0)
            //: %1 the final score.
            said << Tr(QT_TRANSLATE_NOOP("Accessible", "No moves left: game over. Score %1."))
                        .arg(after.score);
        else
            said << ScoreAndMoves(after, false);
        return said.join(QLatin1Char(' '));
    }
    // The board stands as it was: a selection made or taken back, or a swap refused.
    const bool had = HasSelection(before);
    const bool has = HasSelection(after);
    if (has && (!had || after.selX != before.selX || after.selY != before.selY))
        //: %1 the name of the tile just selected, e.g. "red heart".
        return Tr(QT_TRANSLATE_NOOP("Accessible", "%1 selected."))
            .arg(TileAt(after, after.selX, after.selY));
    if (had && !has)
        return Tr(QT_TRANSLATE_NOOP("Accessible", "Selection cleared."));
    if (had && has) {
        // The tile asked for is the one under the keyboard cursor (a click hides the cursor).
        const int dx = after.cursorX - after.selX;
        const int dy = after.cursorY - after.selY;
        if (after.cursorX >= 0 && dx * dx + dy * dy == 1)
            //: A swap refused: the two tiles would make no line of three.
            return Tr(QT_TRANSLATE_NOOP("Accessible", "No line: not swapped."));
        return Tr(QT_TRANSLATE_NOOP("Accessible",
                                    "Not swapped: choose a neighbour of the selected tile."));
    }
    return QString();
}

QString ChangeText(const BoardState& before, const BoardState& after) {
    QStringList said;
    if (!after.SameBoard(before) && after.score == 0) {
        //: A new game begins: %1 the columns, %2 the rows, %n the moves that can make a line.
        said << (after.tournament
                     ? Counted(QT_TRANSLATE_N_NOOP("Accessible",
                                                   "New tournament game, %1 by %2, %n moves left."),
                               "New tournament game, %1 by %2, 1 move left.", after.moves)
                     //: A new game begins: %1 the columns, %2 the rows, %n the moves that can
                     //: make a line.
                     : Counted(
                           QT_TRANSLATE_N_NOOP("Accessible", "New game, %1 by %2, %n moves left."),
                           "New game, %1 by %2, 1 move left.", after.moves))
                    .arg(after.cols)
                    .arg(after.rows);
    } else if (HasSelection(before) && !HasSelection(after) && after.SameBoard(before)) {
        said << Tr(QT_TRANSLATE_NOOP("Accessible", "Selection cleared."));
    }
    if (after.tileset != before.tileset)
        //: Another set of tile pictures is shown: %1 its name, as in the menu "Tilesets".
        said << Tr(QT_TRANSLATE_NOOP("Accessible", "Tileset %1."))
                    .arg(QCoreApplication::translate(
                        "Tileset", res::kTilesets[after.tileset % res::kTilesetCount].name));
    if (after.hintsShown != before.hintsShown)
        said << (after.hintsShown ? Tr(QT_TRANSLATE_NOOP("Accessible", "Hints shown."))
                                  : Tr(QT_TRANSLATE_NOOP("Accessible", "Hints hidden.")));
    if (after.soundOn != before.soundOn)
        said << (after.soundOn ? Tr(QT_TRANSLATE_NOOP("Accessible", "Sound on."))
                               : Tr(QT_TRANSLATE_NOOP("Accessible", "Sound off.")));
    return said.join(QLatin1Char(' '));
}

}  // namespace a11y
