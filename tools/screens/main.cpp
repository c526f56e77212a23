// quorbix-screens: draws a game screen with the game's embedded pictures at one or more device
// pixel ratios and writes each as a PNG of its device pixels, for looking at the drawing on
// high-density screens (sharp lettering, no seams, frames and selection in place).
//
// Usage: quorbix-screens [--edge N] [--tile 30|40] [--tileset 0..7] [--tournament] PREFIX RATIO...
//        writes PREFIX-<ratio>.png for every ratio (1, 1.25, 1.5, 2, 3, ...)
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "res/ResourceTable.h"
#include "tools/screens/Screen.h"

int main(int argc, char** argv) {
    // Drawing needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();

    screens::ScreenSetup setup;
    setup.tileset = 4;
    QString prefix;
    QList<double> ratios;
    bool ok = true;
    for (int i = 0; i < args.size() && ok; ++i) {
        const QString& a = args[i];
        auto number = [&](int lo, int hi) {
            const int v = i + 1 < args.size() ? args[++i].toInt(&ok) : (ok = false, 0);
            ok = ok && v >= lo && v <= hi;
            return v;
        };
        if (a == QStringLiteral("--edge")) {
            setup.edge = number(7, 12);
        } else if (a == QStringLiteral("--tile")) {
            setup.tile = number(30, 40);
        } else if (a == QStringLiteral("--tileset")) {
            setup.tileset = number(0, res::kTilesetCount - 1);
        } else if (a == QStringLiteral("--tournament")) {
            setup.tournament = true;
        } else if (a.startsWith(QLatin1Char('-'))) {
            ok = false;
        } else if (prefix.isEmpty()) {
            prefix = a;
        } else {
            const double r = a.toDouble(&ok);
            ok = ok && r > 0 && r <= 8;
            ratios.append(r);
        }
    }
    if (!ok || prefix.isEmpty() || ratios.isEmpty()) {
        std::fprintf(stderr,
                     "usage: quorbix-screens [--edge 7..12] [--tile 30..40] [--tileset 0..7] "
                     "[--tournament] PREFIX RATIO...\n");
        return 2;
    }
    setup.kinds = setup.edge;
    for (double r : ratios) {
        const QString path = QStringLiteral("%1-%2.png").arg(prefix).arg(r);
        QImage image = screens::DrawScreen(setup, r).image();
        image.setDevicePixelRatio(1);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "quorbix-screens: %s: cannot write\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
