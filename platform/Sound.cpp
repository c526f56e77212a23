// Sounds on Qt Multimedia: one QSoundEffect per sound, prepared once so that starting one is
// quick. Only one sound plays at a time: every start first stops whatever is playing, the same
// sound included, which then starts again from its beginning.
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QString>
#include <QThread>
#include <QUrl>
#include <array>
#include <string_view>

#include "res/ResourceTable.h"

namespace platform {

namespace {

const char* const kSoundNames[kSoundCount] = {"MOVE", "BEST", "WIN"};

class SystemSound : public ISound {
public:
    SystemSound();
    ~SystemSound() override;
    SystemSound(const SystemSound&) = delete;
    SystemSound& operator=(const SystemSound&) = delete;

protected:
    void Start(SoundId id) override;

private:
    struct Effects;
    std::unique_ptr<Effects> m_effects;
};

}  // namespace

struct SystemSound::Effects {
    struct Entry {
        std::string_view name;
        QSoundEffect* effect = nullptr;  // null when the sound's file is missing
    };
    std::array<Entry, 3> entries{{{"MOVE"}, {"BEST"}, {"WIN"}}};
    QObject owner;  // deletes the effects

    QSoundEffect* Find(std::string_view name) const {
        for (const Entry& e : entries)
            if (e.name == name)
                return e.effect;
        return nullptr;
    }
};

SystemSound::SystemSound() : m_effects(std::make_unique<Effects>()) {
    // Without an application object Qt Multimedia cannot run; the player then stays silent.
    if (!QCoreApplication::instance())
        return;
    for (Effects::Entry& e : m_effects->entries) {
        const char* path = res::SoundPath(e.name);  // ":/res/sounds/<file>"
        if (!path || !QFile::exists(QString::fromLatin1(path)))
            continue;
        auto* effect = new QSoundEffect(&m_effects->owner);
        // QSoundEffect reads from a URL: the resource path ":/x" is "qrc:/x".
        effect->setSource(QUrl(QStringLiteral("qrc") + QString::fromLatin1(path)));
        e.effect = effect;
    }
}

SystemSound::~SystemSound() {
    // Qt Multimedia decodes the sounds on a thread of its own, and its shared sample cache, which
    // goes away only when the program ends, waits for that thread while holding a lock the thread
    // still needs if it is decoding then: the program would never end. So a player that goes away
    // lets any loading still under way finish first: a few milliseconds, and never more than the
    // bound below.
    constexpr int kLoadingBoundMs = 2000;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        bool loading = false;
        for (const Effects::Entry& e : m_effects->entries)
            loading = loading || (e.effect && e.effect->status() == QSoundEffect::Loading);
        if (!loading || waited.elapsed() > kLoadingBoundMs)
            break;
        // The end of a load reaches the effect as an event.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
}

void SystemSound::Start(SoundId id) {
    QSoundEffect* sound = m_effects->Find(kSoundNames[static_cast<int>(id)]);
    if (!sound)
        return;
    for (const Effects::Entry& e : m_effects->entries)
        if (e.effect && e.effect->isPlaying())
            e.effect->stop();
    // A sound that failed to load (a broken file, no decoder) is skipped. One still loading
    // starts as soon as it is ready; without an audio device it plays nothing.
    if (sound->status() == QSoundEffect::Error)
        return;
    sound->play();
}

std::unique_ptr<ISound> CreateSystemSound() {
    return std::make_unique<SystemSound>();
}

}  // namespace platform
