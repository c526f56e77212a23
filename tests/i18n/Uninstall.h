// The i18n tests' way back to English between cases.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

namespace i18n_test {

// Takes out every catalogue installed and the layout direction set, so each case starts English.
inline void Uninstall() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    qApp->setLayoutDirection(Qt::LeftToRight);
}

}  // namespace i18n_test
