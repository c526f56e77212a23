// The words the screen reader is told, from the state of the game.
#include "a11y/AccessibleTexts.h"

#include <QStringList>

#include "res/ResourceTable.h"
#include "res/TileNames.h"

namespace a11y {

namespace {

QString Moves(int moves) {
    return moves == 1 ? QStringLiteral("1 move left") : QStringLiteral("%1 moves left").arg(moves);
}

bool HasSelection(const BoardState& s) {
    return s.selX >= 0 && s.selY >= 0;
}

QString TileAt(const BoardState& s, int x, int y) {
    const char* name = res::TileName(s.tileset, s.At(x, y));
    return name ? QString::fromLatin1(name) : QStringLiteral("empty");
}

}  // namespace

QString CellName(const BoardState& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.cols || y >= s.rows)
        return QString();
    QString name = TileAt(s, x, y);
    if (s.hintsShown && s.hinted[y][x] && s.At(x, y) >= 0)
        name += QStringLiteral(", movable");
    return name;
}

QString StatusText(const BoardState& s) {
    QString text = QStringLiteral("Score %1, %2").arg(s.score).arg(Moves(s.moves));
    if (s.tournament)
        text += QStringLiteral(", level %1, %2 of %3 points")
                    .arg(s.level)
                    .arg(s.progress)
                    .arg(s.levelTarget);
    return text + QLatin1Char('.');
}

QString TurnText(const BoardState& before, const BoardState& after) {
    if (!after.SameBoard(before) || after.score != before.score || after.level != before.level) {
        const std::int32_t gained = after.score - before.score;
        QString text;
        if (gained > 0)
            text = gained == 1 ? QStringLiteral("1 point. ")
                               : QStringLiteral("%1 points. ").arg(gained);
        if (after.tournament && after.level > before.level)
            text += QStringLiteral("Level passed! Now level %1, target %2. ")
                        .arg(after.level)
                        .arg(after.levelTarget);
        if (after.moves == 0)
            return text + QStringLiteral("No moves left: game over. Score %1.").arg(after.score);
        return text + QStringLiteral("Score %1, %2.").arg(after.score).arg(Moves(after.moves));
    }
    // The board stands as it was: a selection made or taken back, or a swap refused.
    const bool had = HasSelection(before);
    const bool has = HasSelection(after);
    if (has && (!had || after.selX != before.selX || after.selY != before.selY))
        return TileAt(after, after.selX, after.selY) + QStringLiteral(" selected.");
    if (had && !has)
        return QStringLiteral("Selection cleared.");
    if (had && has) {
        // The tile asked for is the one under the keyboard cursor (a click hides the cursor).
        const int dx = after.cursorX - after.selX;
        const int dy = after.cursorY - after.selY;
        if (after.cursorX >= 0 && dx * dx + dy * dy == 1)
            return QStringLiteral("No line: not swapped.");
        return QStringLiteral("Not swapped: choose a neighbour of the selected tile.");
    }
    return QString();
}

QString ChangeText(const BoardState& before, const BoardState& after) {
    QStringList said;
    if (!after.SameBoard(before) && after.score == 0) {
        said << QStringLiteral("New %1game, %2 by %3, %4.")
                    .arg(after.tournament ? QStringLiteral("tournament ") : QString())
                    .arg(after.cols)
                    .arg(after.rows)
                    .arg(Moves(after.moves));
    } else if (HasSelection(before) && !HasSelection(after) && after.SameBoard(before)) {
        said << QStringLiteral("Selection cleared.");
    }
    if (after.tileset != before.tileset)
        said << QStringLiteral("Tileset %1.")
                    .arg(QString::fromLatin1(
                        res::kTilesets[after.tileset % res::kTilesetCount].name));
    if (after.hintsShown != before.hintsShown)
        said << (after.hintsShown ? QStringLiteral("Hints shown.")
                                  : QStringLiteral("Hints hidden."));
    if (after.soundOn != before.soundOn)
        said << (after.soundOn ? QStringLiteral("Sound on.") : QStringLiteral("Sound off."));
    return said.join(QLatin1Char(' '));
}

}  // namespace a11y
