// The name dialog, the game-over dialog and the best-results dialog, driven by real key and
// mouse events.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include "platform/Bitmaps.h"
#include "results/EnterName.h"
#include "results/Finish.h"
#include "results/HighRes.h"
#include "settings/SettingsStore.h"
#include "tests/support/EndgameSupport.h"
#include "tests/support/doubles/BitmapOverrides.h"
#include "tests/support/doubles/MemorySettingsStore.h"

using namespace test_support;

namespace {

// Colours expected in a grabbed dialog: kFace is the background and kText the result line. They
// must match what the dialogs paint.
constexpr QRgb kFace = qRgb(45, 45, 185);
constexpr QRgb kText = qRgb(97, 140, 238);

// A flat picture of the size faces() expects of the OK button, so any one pixel inside it tells
// which bitmap is drawn.
QImage Solid(QRgb colour) {
    QImage image(70, 35, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The columns of the rows y0..y1 - 1 whose pixels are not the face colour: first and last.
std::pair<int, int> InkColumns(const QImage& image, int y0, int y1) {
    // -1 stands for no ink found, and both ends stay -1 together; faces() uses that to prove a
    // band is empty.
    int first = -1;
    int last = -1;
    for (int y = y0; y < y1 && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so only red, green and blue are compared.
            if ((image.pixel(x, y) & 0xFFFFFF) != (kFace & 0xFFFFFF)) {
                if (first < 0 || x < first) {
                    first = x;
                }
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// QRect's bottom() and right() are the last row and column inside it, hence the <= in both loops.
// The area is not clipped to the image, so the caller must pass one that lies within it.
bool HasColour(const QImage& image, QRect area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row of the matching _data slot, with
// init() before and cleanup() after every row. The tests name the record files by relative path
// and expect none to exist at the start, so each row gets its own scratch folder. Modal dialogs
// block in exec(); a ModalDriver made beforehand holds the steps to run while the dialog is open,
// and the results are checked once exec() returns.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // faces() replaces bitmaps, so they are forgotten before each row and no test depends on what
    // ran earlier.
    void init() {
        test_support::ForgetBitmaps();
        m_folder.emplace();
    }
    // Runs after a failed row too, so the folder does not outlive its test.
    void cleanup() { m_folder.reset(); }

    // --- Name dialog ------------------------------------------------------------------------
    void nameEntry_data() {
        QTest::addColumn<QString>("stored");  // "<none>": no setting
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");  // Enter in the field instead of a click on OK
        QTest::addColumn<QString>("name");

        const QString none = QStringLiteral("<none>");
        // An empty name still comes back as ten characters, all blank.
        QTest::newRow("no setting, nothing typed") << none << "" << false << "          ";
        QTest::newRow("typed Bob") << none << "Bob" << false << "       Bob";
        QTest::newRow("Enter in the field") << none << "Bob" << true << "       Bob";
        QTest::newRow("stored name kept") << "       Bob"
                                          << "" << false << "       Bob";
        QTest::newRow("stored name kept with Enter") << "       Bob"
                                                     << "" << true << "       Bob";
        // The offered name is selected when the dialog opens, so the first typed letter replaces
        // all of it.
        QTest::newRow("typing replaces the stored name") << "       Bob"
                                                         << "xyz" << true << "       xyz";
        // Twelve letters are typed; the first ten stay and the last two are refused.
        QTest::newRow("eleventh character") << none << "ABCDEFGHIJKL" << false << "ABCDEFGHIJ";
        QTest::newRow("Windows-1252 letters")
            << none << QString::fromUtf8("Zoë€Š") << false << QString::fromUtf8("     Zoë€Š");
        // The three symbols are refused one by one while the letters around them go in: "abc"
        // behind seven blanks.
        QTest::newRow("characters a file cannot hold")
            << none << QString::fromUtf8("a☃b♥c😀") << false << "       abc";
        // A stored symbol is not refused but becomes a question mark, one for each character: the
        // emoji takes two UTF-16 units, yet four symbols give four marks behind six blanks.
        QTest::newRow("stored name unholdable")
            << QString::fromUtf8("☃♥😀✓") << "" << false << "      ????";
    }
    void nameEntry() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, name);

        settings::MemorySettingsStore store;
        if (stored != QStringLiteral("<none>")) {
            store.write(settings::kName, stored.toStdString());
        }
        CEnterName dialog(250, &store, nullptr);
        QString offered;
        // Must exist before exec(), which does not return until the dialog closes. A QCOMPARE that
        // fails inside the lambda leaves only the lambda, though the failure is still recorded.
        ModalDriver driver([&](QWidget*) {
            // The field holds the focus, the offered name selected: keys go where the focus is.
            QCOMPARE(dialog.focusWidget(), dialog.m_editName);
            offered = dialog.m_editName->text();
            QCOMPARE(dialog.m_editName->selectedText(), offered);
            TypeText(dialog.focusWidget(), typed);
            if (enter) {
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            } else {
                QTest::mouseClick(dialog.m_btnOK, Qt::LeftButton);
            }
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Shows that the steps really ran, so the checks below are not made on a dialog that
        // closed for some other reason.
        QVERIFY(driver.acted());
        if (stored == QStringLiteral("<none>")) {
            QCOMPARE(offered, QString());
        }
        // The one expected column serves both checks: GetName() gives "       Bob", while the
        // store must hold "Bob". For the row with nothing typed the store must hold an empty
        // string, and "<absent>" would show that nothing was written.
        QCOMPARE(dialog.GetName(), name);
        // The setting keeps the name as typed, without the record file's padding.
        QCOMPARE(QString::fromStdString(store.read(settings::kName).value_or("<absent>")),
                 QString(name).remove(QRegularExpression(QStringLiteral("^ +"))));
    }

    // The name comes back as it was typed, blanks of its own included; a name an older run
    // kept padded to ten characters is offered without that padding.
    void nameOfferedAsTyped_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("offered");
        QTest::newRow("kept as typed") << "Tester"
                                       << "Tester";
        // Length tells these rows apart: four blanks and "Tester" make ten characters, the padded
        // form, while " Al" has three, so its blank belongs to the name.
        QTest::newRow("padded by an older run") << "    Tester"
                                                << "Tester";
        QTest::newRow("blanks of its own") << " Al"
                                           << " Al";
        QTest::newRow("ten characters") << "Maximilian"
                                        << "Maximilian";
        // All ten characters are padding, so nothing is left to offer.
        QTest::newRow("ten blanks") << "          "
                                    << "";
    }
    // A round trip: the first dialog confirms the offered name unchanged, and the second must
    // offer the same text from what the first one saved. A name that lost or gained a blank on the
    // way would change from one game to the next.
    void nameOfferedAsTyped() {
        QFETCH(QString, stored);
        QFETCH(QString, offered);
        settings::MemorySettingsStore store;
        store.write(settings::kName, stored.toStdString());
        CEnterName first(10, &store, nullptr);
        QCOMPARE(first.m_editName->text(), offered);
        ModalDriver driver([&](QWidget*) { QTest::keyClick(first.m_editName, Qt::Key_Return); });
        QCOMPARE(first.exec(), int(QDialog::Accepted));
        QCOMPARE(first.GetName(), offered.rightJustified(10, QLatin1Char(' ')));
        QCOMPARE(QString::fromStdString(store.read(settings::kName).value_or("")), offered);
        CEnterName next(10, &store, nullptr);
        QCOMPARE(next.m_editName->text(), offered);
    }

    void escapeLeavesTheSettingAlone() {
        settings::MemorySettingsStore store;
        // Stored in the padded form on purpose: it must come back with its blanks, which shows
        // that neither opening the dialog nor leaving it with Esc rewrites the setting.
        store.write(settings::kName, "     Alice");
        CEnterName dialog(10, &store, nullptr);
        ModalDriver driver([&](QWidget*) {
            QTest::keyClicks(dialog.m_editName, "Zed");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(store.read(settings::kName).value_or(""), std::string("     Alice"));
    }

    // A stored name longer than ten characters is shown whole, cannot grow, and cannot be
    // confirmed until it is short enough.
    void longStoredNameIsRefused() {
        settings::MemorySettingsStore store;
        // Thirteen characters, three more than a name may have.
        store.write(settings::kName, "Maximiliana13");
        CEnterName dialog(10, &store, nullptr);
        QCOMPARE(dialog.m_editName->text(), QStringLiteral("Maximiliana13"));

        // These are filled while the dialogs are open and checked after exec() has returned.
        QString warning;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool stillOpen = false;
        ModalDriver driver([&](QWidget*) {
            dialog.m_editName->setFocus();
            // Drops the selection and puts the cursor at the end. With the text still selected,
            // the "x" would replace it and the length limit would not be tested.
            dialog.m_editName->end(false);
            QTest::keyClicks(dialog.m_editName, "x");
            QCOMPARE(dialog.m_editName->text(), QStringLiteral("Maximiliana13"));
            QVERIFY(!dialog.m_stHint->isVisible());  // refused for length, not a character

            // The click on OK opens a message box that runs its own event loop, so the driver that
            // answers it has to be in place before the click.
            ModalDriver onBox(
                [&](QWidget* box) {
                    auto* message = qobject_cast<QMessageBox*>(box);
                    QVERIFY(message);
                    warning = message->text();
                    icon = message->icon();
                    QCOMPARE(message->windowTitle(), QStringLiteral("Quorbix"));
                    QTest::keyClick(message, Qt::Key_Return);
                },
                &dialog);
            QTest::mouseClick(dialog.m_btnOK, Qt::LeftButton);
            QVERIFY(onBox.acted());
            // The click has returned only after the box was closed, so this tells whether the name
            // dialog survived the warning.
            stillOpen = dialog.isVisible();
            // The whole text is selected for retyping; three characters off make it fit.
            QVERIFY(dialog.m_editName->hasSelectedText());
            // Without this the first Backspace would delete the whole selected text instead of one
            // character.
            dialog.m_editName->end(false);
            // 13 - 3 = 10 characters: "Maximiliana13" becomes "Maximilian", the longest name that
            // is accepted.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(dialog.m_editName, Qt::Key_Backspace);
            }
            QTest::keyClick(dialog.m_editName, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(warning, QStringLiteral("Please enter no more than 10 characters."));
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(stillOpen);
        QCOMPARE(dialog.GetName(), QStringLiteral("Maximilian"));
    }

    // Characters a name cannot hold, typed or pasted, are refused with a hint under the field;
    // the next accepted change takes the hint away. (Letters of any script may be typed; see
    // tests/i18n/NamesTest.cpp.)
    void refusedCharacterShowsAHint_data() {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("refused");
        QTest::newRow("typed snowman") << false << QString::fromUtf8("☃");
        QTest::newRow("typed emoji") << false << QString::fromUtf8("😀");
        QTest::newRow("typed heart") << false << QString::fromUtf8("♥");
        // A paste is taken or refused as a whole: the field keeps "Al" and does not become
        // "AlZoë". Length is not the reason, as "Al" and the four pasted characters would fit.
        QTest::newRow("pasted with one foreign symbol") << true << QString::fromUtf8("Zoë♥");
        QTest::newRow("pasted tab") << true << QStringLiteral("a\tb");
    }
    void refusedCharacterShowsAHint() {
        QFETCH(bool, paste);
        QFETCH(QString, refused);
        // Without a settings store the dialog still has to work, starting with an empty field.
        CEnterName dialog(10, nullptr, nullptr);
        dialog.show();
        // A child of a hidden window never counts as visible, so the dialog must be on screen
        // before isVisible() says anything about the hint.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.m_stHint->isVisible());
        TypeText(dialog.m_editName, QStringLiteral("Al"));
        if (paste) {
            QGuiApplication::clipboard()->setText(refused);
            QTest::keyClick(dialog.m_editName, Qt::Key_V, Qt::ControlModifier);
        } else {
            TypeText(dialog.m_editName, refused);
        }
        QCOMPARE(dialog.m_editName->text(), QStringLiteral("Al"));
        QVERIFY(dialog.m_stHint->isVisible());
        QVERIFY(!dialog.m_stHint->text().isEmpty());
        // The hint's geometry is in the dialog's coordinates, so this shows that the label is not
        // cut off at an edge.
        QVERIFY(dialog.rect().contains(dialog.m_stHint->geometry()));
        TypeText(dialog.m_editName, QString::fromUtf8("é"));
        QCOMPARE(dialog.m_editName->text(), QString::fromUtf8("Alé"));
        QVERIFY(!dialog.m_stHint->isVisible());
    }

    // "WIN" plays as the dialog opens, unless the player's sound switch is off.
    void winPlaysOnlyWithSoundOn_data() {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("played");
        QTest::newRow("sounds on") << true << QStringList{QStringLiteral("WIN")};
        QTest::newRow("sounds off") << false << QStringList{};
    }
    void winPlaysOnlyWithSoundOn() {
        QFETCH(bool, soundOn);
        QFETCH(QStringList, played);
        RecordingSound sound;
        sound.setEnabled(soundOn);
        CEnterName dialog(5, nullptr);
        // The dialog only announces that it has opened; the slot connected here asks for the sound
        // each time, and the sound object's own switch decides whether it plays.
        connect(&dialog, &CEnterName::opened, this,
                [&sound] { sound.Play(platform::SoundId::Win); });
        QVERIFY(sound.played.empty());  // not before the dialog opens
        ModalDriver driver([&](QWidget*) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        dialog.exec();
        // Converted to a QStringList so that QCOMPARE can compare the two lists and print where
        // they differ.
        QStringList got;
        for (const std::string& name : sound.played) {
            got << QString::fromStdString(name);
        }
        QCOMPARE(got, played);
    }

    // --- Faces of both dialogs --------------------------------------------------------------
    void faces_data() {
        QTest::addColumn<bool>("nameDialog");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("caption");
        // Only the name dialog puts the result in its caption. The game-over row uses a negative
        // result, so the minus sign must be drawn and counted in the width of the line.
        QTest::newRow("name dialog") << true << 1234 << "Your result: 1234.";
        QTest::newRow("game over") << false << -7 << "Game over";
    }
    void faces() {
        QFETCH(bool, nameDialog);
        QFETCH(int, result);
        QFETCH(QString, caption);
        test_support::OverrideBitmap(139, Solid(qRgb(200, 0, 0)));
        test_support::OverrideBitmap(140, Solid(qRgb(0, 200, 0)));

        // The two dialogs share no base with an OK button, so the button is taken from the
        // concrete type before the pointer is handed to its owner. The dialogs have no parent, and
        // this unique_ptr deletes them.
        std::unique_ptr<QDialog> dialog;
        CBitmapOkButton* ok = nullptr;
        if (nameDialog) {
            auto* enter = new CEnterName(result, nullptr, nullptr);
            ok = enter->m_btnOK;
            dialog.reset(enter);
        } else {
            auto* finish = new CFinish(result);
            ok = finish->m_btnOK;
            dialog.reset(finish);
        }
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(ok->size(), QSize(70, 35));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        const QImage face = dialog->grab().toImage();
        // Two opposite corners, one pixel in from the edge, must show the background.
        QCOMPARE(face.pixel(1, 1) & 0xFFFFFF, kFace & 0xFFFFFF);
        QCOMPARE(face.pixel(face.width() - 2, face.height() - 2) & 0xFFFFFF, kFace & 0xFFFFFF);

        // The result line: in the band from twice to three times the text height, centred,
        // in its own colour, and nothing of it above.
        const QFontMetrics metrics(QApplication::font());
        // The line is looked for in rows 2h to 3h - 1, with h and w measured in the application's
        // font, so the check holds for whatever font the machine has.
        const int h = metrics.height();
        const int w = metrics.horizontalAdvance(ResultText(result));
        const auto [first, last] = InkColumns(face, 2 * h, 3 * h);
        QVERIFY(first >= 0);
        QVERIFY(HasColour(face, QRect(0, 2 * h, face.width(), h), kText));
        // In a face 200 wide with a text 100 wide, the ink should start near column 50 and end
        // near 50 + 100 - 1 = 149. The slack of two and three pixels is there because a glyph's
        // ink seldom fills its advance width exactly.
        QVERIFY(std::abs((face.width() - w) / 2 - first) <= 2);
        QVERIFY(std::abs((face.width() - w) / 2 + w - 1 - last) <= 3);
        // -1 means that no pixel above the band differs from the background.
        QCOMPARE(InkColumns(face, 0, 2 * h).first, -1);

        // The OK button: bitmap 139 at rest, 140 while held down.
        const QPoint inside = ok->geometry().center();
        QCOMPARE(face.pixel(inside) & 0xFFFFFF, qRgb(200, 0, 0) & 0xFFFFFF);
        // Press and release are sent apart so that the dialog can be grabbed while the button is
        // down.
        QTest::mousePress(ok, Qt::LeftButton);
        QCOMPARE(dialog->grab().toImage().pixel(inside) & 0xFFFFFF, qRgb(0, 200, 0) & 0xFFFFFF);
        QTest::mouseRelease(ok, Qt::LeftButton);
        // The release over the button completes the click. The dialog was opened with show(), so
        // its outcome is read from result() and not from exec().
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    void finishCloses_data() {
        QTest::addColumn<int>("how");  // 0 click OK, 1 Enter, 2 Esc
        QTest::addColumn<int>("expected");
        QTest::newRow("click OK") << 0 << int(QDialog::Accepted);
        QTest::newRow("Enter") << 1 << int(QDialog::Accepted);
        QTest::newRow("Esc") << 2 << int(QDialog::Rejected);
    }
    void finishCloses() {
        QFETCH(int, how);
        QFETCH(int, expected);
        CFinish dialog(0);
        ModalDriver driver([&](QWidget*) {
            if (how == 0) {
                QTest::mouseClick(dialog.m_btnOK, Qt::LeftButton);
            } else {
                // The key goes to whatever holds the focus when the dialog opens, as it would for
                // a player who has not touched the mouse.
                QTest::keyClick(dialog.focusWidget(), how == 1 ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        QCOMPARE(dialog.exec(), expected);
    }

    // --- Best results -----------------------------------------------------------------------
    void bestResultsCreatesMissingFile() {
        // Making the dialog is enough to create the file. The last argument, 0, means simple
        // games, so rect.dat must not appear.
        CHighRes dialog(m_records, 0, 0, 0);
        // Table 11 starts at byte 1540, so a table takes 140 bytes, 14 for each of its ten rows;
        // 4200 bytes hold thirty tables.
        QCOMPARE(QFile(QStringLiteral("rec.dat")).size(), qint64(4200));
        QVERIFY(!QFile::exists(QStringLiteral("rect.dat")));
        for (int k = 0; k < 10; ++k) {
            // A row nobody has filled is ten blanks with a result of 0, not an empty text.
            QCOMPARE(dialog.m_stName[k]->text(), QStringLiteral("          "));
            QCOMPARE(dialog.m_stResult[k]->text(), QStringLiteral("0"));
        }
    }

    void bestResultsShowsTheGamesTable_data() {
        QTest::addColumn<int>("tournament");
        QTest::newRow("simple games") << 0;
        QTest::newRow("tournament games") << 1;
    }
    // Size 3 and difficulty 2 give table 3 * 3 + 2 = 11. The entries in table 10 and in the other
    // file would show up if the dialog read at a wrong offset or took the wrong file.
    void bestResultsShowsTheGamesTable() {
        QFETCH(int, tournament);
        const char* file = tournament ? kTournamentResultFile : kSimpleResultFile;
        const char* other = tournament ? kSimpleResultFile : kTournamentResultFile;
        // 10 x 10 Hard is table 11, at byte 1540; its neighbours hold other entries.
        QVERIFY(WriteTable(file, 11,
                           {{"       Bob", 900},
                            {"TenLetters", 800},
                            {"\xE9t\xE9\x80", 700},
                            {"", 600},
                            {"Neg", -1}}));
        QVERIFY(WriteTable(file, 10, {{"Neighbour", 5}}));
        QVERIFY(WriteTable(other, 11, {{"Wrong file", 5}}));

        CHighRes dialog(m_records, 3, 2, tournament);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(dialog.m_btnSize[i]->isChecked(), i == 3);
        }
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dialog.m_btnDiff[i]->isChecked(), i == 2);
        }
        // Names are stored one byte to a character in Windows-1252, where E9 is é and 80 is €. A
        // name written as empty stays empty, unlike the blanks of a new row.
        const QStringList names = {QStringLiteral("       Bob"), QStringLiteral("TenLetters"),
                                   QString::fromUtf8("été€"), QString(), QStringLiteral("Neg")};
        // Results are shown as unsigned 32-bit numbers, so the stored -1 reads 2^32 - 1 =
        // 4294967295.
        const QStringList results = {"900", "800", "700", "600", "4294967295"};
        for (int k = 0; k < names.size(); ++k) {
            QCOMPARE(dialog.m_stName[k]->text(), names[k]);
            QCOMPARE(dialog.m_stResult[k]->text(), results[k]);
        }
        // The sixth row was not written and must look like a row of a new file.
        QCOMPARE(dialog.m_stName[5]->text(), QStringLiteral("          "));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Best results"));
    }

    // Clicks choose the table; the dialog keeps exactly one size and one difficulty pressed,
    // also when the pressed button is clicked again.
    void bestResultsButtons() {
        // Six sizes by three difficulties make 18 tables. Each gets its own name and result, T0
        // with 1000 up to T17 with 1017, so what is shown tells which table was read.
        for (int t = 0; t < 18; ++t) {
            QVERIFY(WriteTable(kSimpleResultFile, t, {{"T" + std::to_string(t), 1000 + t}}));
        }
        CHighRes dialog(m_records, 0, 1, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Size 0 and difficulty 1 give table 3 * 0 + 1.
        QCOMPARE(dialog.m_stName[0]->text(), QStringLiteral("T1"));

        // A button to click and the size and difficulty that must be chosen afterwards.
        struct Click {
            QPushButton* button;
            int size;
            int diff;
        };
        // The clicks build on one another: a size button leaves the difficulty as it was, and the
        // other way round. The second click on a pressed button must not release it, as an
        // ordinary checkable button would.
        const std::vector<Click> clicks = {
            {dialog.m_btnSize[5], 5, 1}, {dialog.m_btnDiff[2], 5, 2}, {dialog.m_btnDiff[2], 5, 2},
            {dialog.m_btnSize[0], 0, 2}, {dialog.m_btnDiff[0], 0, 0}, {dialog.m_btnSize[4], 4, 0},
            {dialog.m_btnSize[4], 4, 0},
        };
        for (const Click& click : clicks) {
            QTest::mouseClick(click.button, Qt::LeftButton);
            // For example, size 5 with difficulty 2 is table 17, and size 4 with difficulty 0 is
            // table 12.
            const int t = 3 * click.size + click.diff;
            QCOMPARE(dialog.m_nSize, click.size);
            QCOMPARE(dialog.m_nDiff, click.diff);
            for (int i = 0; i < 6; ++i) {
                QCOMPARE(dialog.m_btnSize[i]->isChecked(), i == click.size);
            }
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(dialog.m_btnDiff[i]->isChecked(), i == click.diff);
            }
            QCOMPARE(dialog.m_stName[0]->text(), QStringLiteral("T%1").arg(t));
            QCOMPARE(dialog.m_stResult[0]->text(), QString::number(1000 + t));
        }
        // The table follows the file at each click.
        QVERIFY(WriteTable(kSimpleResultFile, 12, {{"Later", 7}}));
        // This button is already pressed and the table number stays 12, so the new name can appear
        // only if the click reads the file again.
        QTest::mouseClick(dialog.m_btnSize[4], Qt::LeftButton);
        QCOMPARE(dialog.m_stName[0]->text(), QStringLiteral("Later"));
    }

    void bestResultsCloses_data() {
        QTest::addColumn<int>("how");  // 0 click OK, 1 click Cancel, 2 Enter, 3 Esc
        QTest::addColumn<int>("expected");
        QTest::newRow("OK") << 0 << int(QDialog::Accepted);
        QTest::newRow("Cancel") << 1 << int(QDialog::Rejected);
        QTest::newRow("Enter") << 2 << int(QDialog::Accepted);
        QTest::newRow("Esc") << 3 << int(QDialog::Rejected);
    }
    // The dialog opens with size 2 and a click changes it to 1; the last check finds that choice
    // kept whichever way the dialog was closed.
    void bestResultsCloses() {
        QFETCH(int, how);
        QFETCH(int, expected);
        CHighRes dialog(m_records, 2, 1, 0);
        ModalDriver driver([&](QWidget*) {
            // A click on a table button first: Enter must still mean OK afterwards.
            QTest::mouseClick(dialog.m_btnSize[1], Qt::LeftButton);
            switch (how) {
                case 0:
                    QTest::mouseClick(dialog.m_btnOK, Qt::LeftButton);
                    break;
                case 1:
                    QTest::mouseClick(dialog.m_btnCancel, Qt::LeftButton);
                    break;
                default:
                    // Sent to the focus widget, which may be the table button just clicked; Enter
                    // must not be taken as another press of that button.
                    QTest::keyClick(dialog.focusWidget(),
                                    how == 2 ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        QCOMPARE(dialog.exec(), expected);
        QCOMPARE(dialog.m_nSize, 1);
    }

    // A record file that can be neither opened nor created: the dialog still opens with the
    // rows of a new file, and one line under the table says that the results could not be read
    // and why; once the file can be read, the line goes.
    void bestResultsWithoutAFile() {
        // A folder of that name cannot be opened as a file for writing, even with an
        // administrator's rights, so the failure does not depend on who runs the test.
        QVERIFY(QDir().mkdir(QStringLiteral("rec.dat")));
        CHighRes dialog(m_records, 0, 0, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(dialog.m_stName[k]->text(), QStringLiteral("          "));
            QCOMPARE(dialog.m_stResult[k]->text(), QStringLiteral("0"));
        }
        QVERIFY(dialog.m_stFault->isVisible());
        // The system's wording varies with platform and language, so the expected text is built
        // from the same error number and not written out.
        QCOMPARE(dialog.m_stFault->text(), QStringLiteral("The results could not be read: %1.")
                                               .arg(QString::fromLocal8Bit(std::strerror(EISDIR))));
        // Under the table, above the buttons, inside the dialog.
        const QRect line = dialog.m_stFault->geometry();
        // All these rectangles are in the dialog's coordinates, so they can be compared directly.
        QVERIFY(line.top() > dialog.m_stName[9]->geometry().bottom());
        QVERIFY(line.bottom() < dialog.m_btnOK->geometry().top());
        QVERIFY(dialog.rect().contains(line));

        // The folder has to go before a file can take its name. Table 3 is size 1 with difficulty
        // 0, the one the click below asks for.
        QVERIFY(QDir().rmdir(QStringLiteral("rec.dat")));
        QVERIFY(WriteTable(kSimpleResultFile, 3, {{"Back", 12}}));
        QTest::mouseClick(dialog.m_btnSize[1], Qt::LeftButton);
        QCOMPARE(dialog.m_stName[0]->text(), QStringLiteral("Back"));
        // The good read must both fill the rows and clear the message left by the failed one.
        QVERIFY(!dialog.m_stFault->isVisible());
        QTest::mouseClick(dialog.m_btnOK, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A file that may only be read shows its table, and so does one that another program
    // keeps locked (read without the lock); a book that cannot read the table at all shows the
    // rows of a new file and says why.
    void bestResultsReadOnlyOrBusy() {
        QVERIFY(WriteTable(kSimpleResultFile, 0, {{"Kept", 42}}));
        // Opening the file for reading and writing now fails for an ordinary user, so the table
        // has to come from a read-only open.
        QVERIFY(QFile::setPermissions(QStringLiteral("rec.dat"), QFileDevice::ReadOwner));
        {
            CHighRes dialog(m_records, 0, 0, 0);
            QCOMPARE(dialog.m_stName[0]->text(), QStringLiteral("Kept"));
            QCOMPARE(dialog.m_stResult[0]->text(), QStringLiteral("42"));
            // This dialog is not shown, so isVisible() would be false in any case; isHidden()
            // tells whether the line itself was hidden.
            QVERIFY(dialog.m_stFault->isHidden());
        }
        // Write access returns first, so the lock is all that stands in the way in the next case.
        QVERIFY(QFile::setPermissions(QStringLiteral("rec.dat"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // The lock is held by a child process, as a lock taken by the test itself would not stand
        // for another program.
        const pid_t holder = HoldLockElsewhere(kSimpleResultFile);
        QVERIFY(holder > 0);
        {
            // The dialog reads its table while it is being made, so the lock is still held at that
            // moment. The child is killed and waited for before the checks, because a failed check
            // returns at once and would leave it running.
            CHighRes dialog(m_records, 0, 0, 0);
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
            QCOMPARE(dialog.m_stName[0]->text(), QStringLiteral("Kept"));
            QCOMPARE(dialog.m_stResult[0]->text(), QStringLiteral("42"));
            QCOMPARE(dialog.m_stName[1]->text(), QStringLiteral("          "));
            QVERIFY(dialog.m_stFault->isHidden());
        }
        // A book in memory whose reads are set to fail as busy reaches the case where no table can
        // be had at all, which the locked file above does not.
        MemoryRecordBook busy;
        busy.readFault = MemoryRecordBook::Fault(RecordFault::Kind::Busy, EWOULDBLOCK);
        CHighRes dialog(busy, 0, 0, 0);
        QCOMPARE(dialog.m_stName[0]->text(), QStringLiteral("          "));
        QCOMPARE(dialog.m_stResult[0]->text(), QStringLiteral("0"));
        QVERIFY(!dialog.m_stFault->isHidden());
        // A busy file gets a sentence of its own here, not the system's text for the error number.
        QCOMPARE(dialog.m_stFault->text(),
                 QStringLiteral("The results could not be read: another program keeps it locked."));
        // A failed read must not keep the player from closing the dialog.
        ModalDriver driver([&](QWidget*) { QTest::mouseClick(dialog.m_btnOK, Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

private:
    // Optional so that init() can make a new folder for each row and cleanup() can drop it without
    // a new test object.
    std::optional<ScratchFolder> m_folder;
    // One book serves all the tests while the folder changes with every row, so the tests rely on
    // it looking the files up anew at each use.
    FileRecordBook m_records;
};

// Supplies main() with the application object that widgets and fonts need. The .moc file is
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
