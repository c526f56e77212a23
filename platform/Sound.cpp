// The game's sounds go through the desktop's sound server: see platform/PulseSound.h. Here the
// three sounds are found in the program's resources.
#include "platform/Sound.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QResource>
#include <QString>
#include <array>
#include <span>

#include "platform/PulseSound.h"
#include "platform/Wave.h"
#include "res/ResourceTable.h"

namespace platform {

namespace {

// A sound that is missing or cannot be read is left empty, and never played. The samples are
// used where they lie in the program's resources; only a compressed resource is unpacked.
SoundData LoadSound(const char* name) {
    SoundData sound;
    const char* path = res::SoundPath(name);  // ":/res/sounds/<file>"
    if (!path)
        return sound;
    const QResource resource(QString::fromLatin1(path));
    if (!resource.isValid())
        return sound;
    std::span<const std::uint8_t> file;
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        file = std::span(resource.data(), static_cast<std::size_t>(resource.size()));
    } else {
        auto unpacked = std::make_shared<const QByteArray>(resource.uncompressedData());
        file = std::span(reinterpret_cast<const std::uint8_t*>(unpacked->constData()),
                         static_cast<std::size_t>(unpacked->size()));
        sound.keep = unpacked;
    }
    const auto wave = ParseWave(file);
    if (!wave)
        return SoundData();
    static_cast<WaveData&>(sound) = *wave;
    return sound;
}

}  // namespace

const char* SoundName(SoundId id) {
    return res::Sounds(nullptr)[static_cast<int>(id)].name;
}

std::unique_ptr<ISound> CreateSystemSound() {
    std::array<SoundData, kSoundCount> sounds;
    for (int i = 0; i < kSoundCount; ++i)
        sounds[i] = LoadSound(SoundName(static_cast<SoundId>(i)));
    QString appName = QCoreApplication::applicationName();
    if (appName.isEmpty())
        appName = QStringLiteral("Quorbix");
    PulseLines lines;
    //: A line on the terminal; %1 the system's reason the sound library cannot be opened.
    lines.noLibrary = QCoreApplication::translate("Sound", "quorbix: no sound: %1").toStdString();
    //: A line on the terminal; %1 a function of the sound library.
    lines.missingFunction =
        QCoreApplication::translate("Sound", "quorbix: no sound: libpulse lacks %1").toStdString();
    return CreatePulseSound(std::move(sounds), appName.toStdString(), std::move(lines));
}

}  // namespace platform
