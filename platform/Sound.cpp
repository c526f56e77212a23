// The game's sounds go through the desktop's sound server: see platform/PulseSound.h. Here the
// three sounds are read from the program's resources and decoded once, at start.
#include "platform/Sound.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <array>
#include <span>

#include "platform/PulseSound.h"
#include "platform/Wave.h"
#include "res/ResourceTable.h"

namespace platform {

namespace {

const char* const kSoundNames[kSoundCount] = {"MOVE", "BEST", "WIN"};

// A sound that is missing or cannot be read is left empty, and never played.
SoundData LoadSound(const char* name) {
    SoundData sound;
    const char* path = res::SoundPath(name);  // ":/res/sounds/<file>"
    if (!path)
        return sound;
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return sound;
    const QByteArray bytes = file.readAll();
    const auto wave = ParseWave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
    if (!wave)
        return sound;
    sound.sampleRate = wave->sampleRate;
    sound.bitsPerSample = wave->bitsPerSample;
    sound.channels = wave->channels;
    sound.samples.assign(wave->samples.begin(), wave->samples.end());
    return sound;
}

}  // namespace

std::unique_ptr<ISound> CreateSystemSound() {
    std::array<SoundData, kSoundCount> sounds;
    for (int i = 0; i < kSoundCount; ++i)
        sounds[i] = LoadSound(kSoundNames[i]);
    QString appName = QCoreApplication::applicationName();
    if (appName.isEmpty())
        appName = QStringLiteral("Quorbix");
    return CreatePulseSound(std::move(sounds), appName.toStdString());
}

}  // namespace platform
