// The real sound player on Qt Multimedia, here without an audio device: it never blocks or
// fails, plays one sound at a time, and ignores names it does not know.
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

    // Starting a sound cuts the one playing, also an earlier start of the same sound; nothing
    // waits for a sound to finish.
    void oneSoundAtATime() {
        platform::SystemSound sound;
        QElapsedTimer clock;
        clock.start();
        sound.Play("WIN");
        QVERIFY(sound.IsPlaying("WIN"));
        sound.Play("MOVE");
        QVERIFY(sound.IsPlaying("MOVE"));
        QVERIFY(!sound.IsPlaying("WIN"));
        sound.Play("BEST");
        QVERIFY(sound.IsPlaying("BEST"));
        QVERIFY(!sound.IsPlaying("MOVE"));
        QVERIFY(!sound.IsPlaying("WIN"));
        for (int i = 0; i < 50; ++i)
            sound.Play("MOVE");
        QVERIFY(sound.IsPlaying("MOVE"));
        QVERIFY(!sound.IsPlaying("BEST"));
        // "WIN" lasts about four seconds: had any start waited for its sound, this took longer.
        QVERIFY(clock.elapsed() < 3000);
    }

    // A name that is not one of the game's sounds plays nothing and leaves the playing one.
    void unknownNames() {
        platform::SystemSound sound;
        sound.Play("MOVE");
        for (const char* name : {"", "move", "BEST ", "NOPE"}) {
            sound.Play(name);
            QVERIFY(!sound.IsPlaying(name));
        }
        QVERIFY(sound.IsPlaying("MOVE"));
    }

    // The factory gives the same player behind the interface; many players at once are fine.
    void systemPlayerThroughTheInterface() {
        auto first = platform::CreateSystemSound();
        auto second = platform::CreateSystemSound();
        QVERIFY(dynamic_cast<platform::SystemSound*>(first.get()));
        first->Play("BEST");
        second->Play("MOVE");
        QVERIFY(static_cast<platform::SystemSound*>(first.get())->IsPlaying("BEST"));
        first.reset();
        second->Play("WIN");
    }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "SoundTest.moc"
