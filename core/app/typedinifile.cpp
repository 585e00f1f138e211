// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/typedinifile.h"

#include "core/common/intconv.h"

namespace kelm {

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

const ProfileDocument& IniFile::document() const {
    if (!document_) {
        try {
            document_ = loadProfile(path_);
        } catch (const FileReadError& e) {
            readFailure_ = e;
            document_.emplace();
        }
        for (const Write& write : writes_) {
            apply(*document_, write);
        }
    }
    return *document_;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return document().value(section, key).value_or(std::string(defaultValue));
}

std::string IniFile::readBytes(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
    return document().rawValue(section, key).value_or(std::string(defaultValue));
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    const auto text = document().value(section, key);
    if (!text) {
        return defaultValue;
    }
    return tryStrToInt(*text).value_or(defaultValue);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::apply(ProfileDocument& document, const Write& write) {
    if (write.bytes) {
        document.setRawValue(write.section, write.key, write.value);
    } else {
        document.setValue(write.section, write.key, write.value);
    }
}

void IniFile::record(Write write) {
    writes_.push_back(std::move(write));
    if (document_) {
        apply(*document_, writes_.back());
    }
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    record({std::string(section), std::string(key), std::string(value), false});
}

void IniFile::writeBytes(std::string_view section, std::string_view key, std::string_view value) {
    record({std::string(section), std::string(key), std::string(value), true});
}

void IniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, intToStr(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::updateFile() {
    updateProfile(path_, [this](ProfileDocument& onDisk) {
        for (const Write& write : writes_) {
            apply(onDisk, write);
        }
    });
    // Later reads see the file as this save left it.
    writes_.clear();
    document_.reset();
}

} // namespace kelm
