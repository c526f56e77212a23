// The real sound player, here without a sound server: it never blocks or fails, and the switch
// keeps it silent.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "platform/Sound.h"
#include "res/ResourceTable.h"

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* name : {"MOVE", "BEST", "WIN"}) {
            const char* path = res::SoundPath(name);
            QVERIFY(path);
            QVERIFY2(QFile::exists(QString::fromLatin1(path)), path);
        }
    }

    // Starting sounds never waits for one to finish ("WIN" lasts about four seconds).
    void neverWaits() {
        auto sound = platform::CreateSystemSound();
        QElapsedTimer clock;
        clock.start();
        sound->Play(platform::SoundId::Win);
        for (int i = 0; i < 50; ++i)
            sound->Play(platform::SoundId::Move);
        sound->Play(platform::SoundId::Best);
        QVERIFY(clock.elapsed() < 3000);
        sound->setEnabled(false);
        QVERIFY(!sound->isEnabled());
        sound->Play(platform::SoundId::Win);
    }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "SoundTest.moc"
