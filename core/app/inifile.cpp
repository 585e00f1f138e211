#include "core/app/inifile.h"

#include "core/common/intconv.h"

namespace kelm {

IniFile::IniFile(std::filesystem::path path)
    : path_(std::move(path)), document_(loadIniFile(path_)) {}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return document_.value(section, key).value_or(std::string(defaultValue));
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    const auto text = document_.value(section, key);
    if (!text) {
        return defaultValue;
    }
    return tryStrToInt(*text).value_or(defaultValue);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    document_.setValue(section, key, value);
}

void IniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    document_.setValue(section, key, intToStr(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    document_.setValue(section, key, value ? "1" : "0");
}

void IniFile::updateFile() const {
    saveIniFile(path_, document_);
}

} // namespace kelm
