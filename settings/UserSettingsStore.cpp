// The per-user settings store on QSettings: one entry per setting in
// $XDG_CONFIG_HOME/Velmont/Quorbix.conf (an INI text file on Linux).
#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdio>
#include <string>
#include <utility>

#include "settings/SettingsStore.h"

namespace settings {
namespace {

class UserSettingsStore final : public ISettingsStore {
public:
    explicit UserSettingsStore(std::function<void(const std::string&)> notKept)
        : m_settings(Open()), m_notKept(std::move(notKept)) {}

    std::optional<std::string> read(std::string_view name) const override {
        // Every read takes what the file holds now: another copy of the game may have written
        // since (the name is read afresh for every name dialog). QSettings reloads the file
        // only when it has changed.
        m_settings->sync();
        // A file that cannot be parsed counts as an empty store: every setting keeps its
        // default. (A file that cannot be read simply holds no values.)
        if (m_settings->status() == QSettings::FormatError) {
            return std::nullopt;
        }
        const QVariant value = m_settings->value(Key(name));
        if (!value.isValid()) {
            return std::nullopt;
        }
        // A hand-edited line with unquoted commas reads as a list; give back its text.
        if (value.typeId() == QMetaType::QStringList) {
            return value.toStringList().join(QLatin1Char(',')).toStdString();
        }
        if (!value.canConvert<QString>()) {
            return std::nullopt;
        }
        return value.toString().toStdString();
    }

    void write(std::string_view name, std::string_view text) override {
        // Written at once. QSettings writes the whole file aside and puts it in place only
        // when every byte got there, so a write that fails (a full disk, a folder that may not
        // be written) leaves the file as it was; it is reported with one line and the game
        // goes on. QSettings keeps an error status once it has one, so a store whose last
        // write failed starts this one afresh and the status below is this write's own.
        if (m_settings->status() != QSettings::NoError) {
            m_settings = Open();
        }
        m_settings->setValue(Key(name), QString::fromUtf8(text.data(), Size(text)));
        m_settings->sync();
        // Opening the file afresh after a write that did not go cleanly lets a file that this write
        // has replaced (one that could not be parsed before) be read normally for the rest of the
        // run.
        if (const QSettings::Status status = m_settings->status(); status != QSettings::NoError) {
            if (status == QSettings::AccessError) {
                //: A line on the terminal; %1 the settings file, %2 the setting's name.
                const QString line =
                    QCoreApplication::translate(
                        "Settings",
                        "quorbix: settings %1: %2 not saved: the file cannot be written")
                        .arg(m_settings->fileName(), Key(name));
                std::fprintf(stderr, "%s\n", qPrintable(line));
                if (m_notKept)
                    m_notKept(QCoreApplication::translate("Settings",
                                                          "the settings file cannot be written")
                                  .toStdString());
            }
            m_settings = Open();
        }
    }

private:
    static std::unique_ptr<QSettings> Open() {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("Velmont"), QStringLiteral("Quorbix"));
    }
    static qsizetype Size(std::string_view text) { return static_cast<qsizetype>(text.size()); }
    static QString Key(std::string_view name) { return QString::fromUtf8(name.data(), Size(name)); }

    std::unique_ptr<QSettings> m_settings;
    std::function<void(const std::string&)> m_notKept;
};

}  // namespace

std::unique_ptr<ISettingsStore> CreateUserSettingsStore(
    std::function<void(const std::string&)> notKept) {
    return std::make_unique<UserSettingsStore>(std::move(notKept));
}

}  // namespace settings
