#include "platform/qt/qt_platform.h"

namespace plat::qt {

QtSettings::QtSettings(const QString& iniFile) {
    if (!iniFile.isEmpty()) {
        settings_ = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
        return;
    }
#ifdef _WIN32
    // Where the settings of this program have always been kept, so that a
    // user's recent files and start-up option carry over.
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            "VB and VBA Program Settings", "Dov_win");
#else
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            "Dov_win", "Dov_win");
#endif
}

std::string QtSettings::GetSetting(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) {
    const QVariant v = settings_->value(ToQ(section) + "/" + ToQ(key));
    if (!v.isValid()) return defaultValue;
    return FromQ(v.toString());
}

void QtSettings::SaveSetting(const std::string& section, const std::string& key,
                             const std::string& value) {
    settings_->setValue(ToQ(section) + "/" + ToQ(key), ToQ(value));
    settings_->sync();
}

void QtSettings::DeleteSetting(const std::string& section, const std::string& key) {
    settings_->remove(ToQ(section) + "/" + ToQ(key));
    settings_->sync();
}

// In the order the store lists them, which is by name (RecentFile1,
// RecentFile2 ... as they are created).
std::vector<std::pair<std::string, std::string>>
QtSettings::GetAllSettings(const std::string& section) {
    std::vector<std::pair<std::string, std::string>> all;
    settings_->beginGroup(ToQ(section));
    for (const QString& k : settings_->childKeys())
        all.emplace_back(FromQ(k), FromQ(settings_->value(k).toString()));
    settings_->endGroup();
    return all;
}

}  // namespace plat::qt
