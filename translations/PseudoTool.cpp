// quorbix-pseudo IN.ts OUT.ts: writes the pseudo-language's catalogue from one lupdate made of
// the sources, every message translated by i18n::PseudoText.
#include <QCoreApplication>
#include <cstdio>

#include "translations/Catalogue.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: quorbix-pseudo IN.ts OUT.ts\n");
        return 2;
    }
    QString error;
    if (!i18n::WritePseudoCatalogue(args[1], args[2], &error)) {
        std::fprintf(stderr, "quorbix-pseudo: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
