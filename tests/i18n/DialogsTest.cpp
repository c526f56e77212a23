// The dialogs in every shipped language: each word fits its place (the dialogs are laid out in
// fixed places, so a long translation would be cut off), the pseudo-language reaches every word
// (a word it does not reach is not translated either), and in a right-to-left language the
// controls sit mirrored.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/AboutDlg.h"
#include "records/RecordBook.h"
#include "results/EnterName.h"
#include "results/Finish.h"
#include "results/HighRes.h"
#include "settings/SettingsStore.h"
#include "tests/i18n/Uninstall.h"
#include "tests/support/EndgameSupport.h"
#include "tests/support/doubles/MemorySettingsStore.h"
#include "translations/Language.h"

namespace {

using i18n_test::Uninstall;

QString Install(const QString& language) {
    Uninstall();
    return i18n::InstallTranslators(*qApp, {language, {}, {}, QStringLiteral("en_US.UTF-8")});
}

// Every dialog of the game outside the main window, as a player meets it (the name dialog with
// a name in letters the record files cannot hold, so the line under the field shows).
std::vector<std::unique_ptr<QWidget>> MakeDialogs(IRecordBook& records,
                                                  settings::ISettingsStore& store) {
    store.write(settings::kName, QString::fromUtf8("Łukasz Żak").toStdString());
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<CHighRes>(records, 3, 1, 0));
    dialogs.push_back(std::make_unique<CEnterName>(1275, &store, nullptr));
    dialogs.push_back(std::make_unique<CFinish>(1275));
    dialogs.push_back(std::make_unique<CAboutDlg>());
    return dialogs;
}

// The words a dialog shows in fixed places: the text of every button, label and frame.
void ForEachText(QWidget& dialog, const std::function<void(QWidget&, const QString&)>& visit) {
    for (auto* button : dialog.findChildren<QAbstractButton*>())
        visit(*button, button->text());
    for (auto* label : dialog.findChildren<QLabel*>())
        visit(*label, label->text());
    for (auto* frame : dialog.findChildren<QGroupBox*>())
        visit(*frame, frame->title());
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder.emplace(); }
    void cleanup() {
        Uninstall();
        m_folder.reset();
    }

    // No word is wider than its place: a button's text leaves room for the button's frame, a
    // label's or a frame's title stays inside it.
    void everyWordFits_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString& language : i18n::ShippedLanguages()) {
            if (language != u"qps")
                QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyWordFits() {
        QFETCH(QString, language);
        if (!language.isEmpty())
            QCOMPARE(Install(language), language);
        FileRecordBook records{std::string(), std::chrono::milliseconds(300)};
        settings::MemorySettingsStore store;
        for (const auto& dialog : MakeDialogs(records, store)) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            ForEachText(*dialog, [&](QWidget& widget, const QString& text) {
                if (text.isEmpty() || !widget.isVisible())
                    return;
                if (auto* label = qobject_cast<QLabel*>(&widget); label && label->wordWrap())
                    return;
                const int room = qobject_cast<QAbstractButton*>(&widget) ? widget.width() - 8
                                 : qobject_cast<QGroupBox*>(&widget)     ? widget.width() - 12
                                                                         : widget.width();
                const int needed = widget.fontMetrics().horizontalAdvance(text);
                QVERIFY2(needed <= room,
                         qPrintable(QStringLiteral("%1 in %2: \"%3\" needs %4 px of %5")
                                        .arg(language, dialog->windowTitle(), text)
                                        .arg(needed)
                                        .arg(room)));
            });
        }
    }

    // In the pseudo-language every word of the dialogs is bracketed: none escapes translation.
    // Only what has no word in it (numbers, sizes, the maker's and the game's name) stays.
    void pseudoLanguageReachesEveryWord() {
        if (!i18n::ShippedLanguages().contains(QStringLiteral("qps")))
            QSKIP("this build has no pseudo-language (QUORBIX_PSEUDO_LANGUAGE off)");
        QCOMPARE(Install(QStringLiteral("qps")), QStringLiteral("qps"));
        FileRecordBook records{std::string(), std::chrono::milliseconds(300)};
        settings::MemorySettingsStore store;
        const QStringList names = {QStringLiteral("Velmont"), QString::fromUtf8("Łukasz Żak")};
        for (const auto& dialog : MakeDialogs(records, store)) {
            const auto check = [&](const QString& text) {
                const bool bracketed = text.startsWith(u'[') && text.endsWith(u']');
                bool hasWord = false;
                for (QChar ch : text)
                    hasWord = hasWord || (ch.isLetter() && ch != u'x');
                QVERIFY2(bracketed || !hasWord || names.contains(text),
                         qPrintable(QStringLiteral("not translated: \"%1\"").arg(text)));
            };
            check(dialog->windowTitle());
            check(dialog->accessibleDescription());
            ForEachText(*dialog, [&](QWidget&, const QString& text) { check(text); });
            for (auto* field : dialog->findChildren<QLineEdit*>())
                check(field->accessibleName());
        }
    }

    // Arabic: the controls placed from the left are mirrored; the standard dialogs Qt lays out
    // itself.
    void rightToLeftMirrors() {
        FileRecordBook records{std::string(), std::chrono::milliseconds(300)};
        CHighRes leftToRight(records, 0, 0, 0);
        CAboutDlg aboutLeftToRight;
        QCOMPARE(Install(QStringLiteral("ar")), QStringLiteral("ar"));
        QCOMPARE(qApp->layoutDirection(), Qt::RightToLeft);
        CHighRes rightToLeft(records, 0, 0, 0);
        CAboutDlg aboutRightToLeft;

        QVERIFY(leftToRight.m_btnOK->x() < leftToRight.m_btnCancel->x());
        QVERIFY(rightToLeft.m_btnOK->x() > rightToLeft.m_btnCancel->x());
        for (int i = 0; i < 6; ++i) {
            const QRect ltr = leftToRight.m_btnSize[i]->geometry();
            const QRect rtl = rightToLeft.m_btnSize[i]->geometry();
            QCOMPARE(rtl.x(), rightToLeft.width() - ltr.x() - ltr.width());
            QCOMPARE(rtl.y(), ltr.y());
        }
        QVERIFY(aboutRightToLeft.moreGamesButton()->x() <
                aboutRightToLeft.width() - aboutLeftToRight.moreGamesButton()->x() - 1);
    }

private:
    std::optional<test_support::ScratchFolder> m_folder;
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
