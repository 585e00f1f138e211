#include "core/app/settings.h"

namespace kelm {

namespace {
constexpr const char* S = kSettingsSection;

std::string dvdSelKey(std::size_t position) {
    return "DVDSel" + std::to_string(position);
}
} // namespace

std::string defaultStartFolder(const std::string& homeFolder) {
#ifdef _WIN32
    (void)homeFolder;
    return "C:\\";
#else
    if (homeFolder.empty()) {
        return "/";
    }
    return homeFolder.back() == '/' ? homeFolder : homeFolder + "/";
#endif
}

Settings readSettings(const IniFile& file, std::size_t driveCount,
                      const std::string& defaultStartDir) {
    const Settings d;
    Settings s;
    s.audioBitrate = file.readString(S, "AudioBitrate", d.audioBitrate);
    s.numberCds = file.readString(S, "NumberCDs", d.numberCds);
    s.cdSize = file.readString(S, "CDsize", d.cdSize);
    s.movieTimeAlgorithm = file.readInteger(S, "MovieTimeAlgorithm", d.movieTimeAlgorithm);
    s.outputScreenX = file.readString(S, "OutputScreenX", d.outputScreenX);
    s.outputScreenY = file.readString(S, "OutputScreenY", d.outputScreenY);
    s.percentual = file.readString(S, "Percentual", d.percentual);
    s.screenSizeAlgorithm = file.readInteger(S, "ScreenSizeAlgorithm", d.screenSizeAlgorithm);
    s.language = file.readString(S, "Language", "");
    s.autoCalc = file.readBool(S, "AutoCalc", d.autoCalc);
    s.autoInsert = file.readBool(S, "AutoInsert", d.autoInsert);
    s.autoDvd = file.readBool(S, "AutoDVD", d.autoDvd);
    s.autoDir = file.readBool(S, "AutoDir", d.autoDir);
    s.startDir = file.readString(S, "StartDir", defaultStartDir);
    s.dirLevel = file.readString(S, "DirLevel", d.dirLevel);
    for (std::size_t i = 0; i < driveCount; ++i) {
        s.dvdSel.push_back(file.readBool(S, dvdSelKey(i), true));
    }
    return s;
}

void writeSettings(IniFile& file, const Settings& s) {
    file.writeString(S, "AudioBitrate", s.audioBitrate);
    file.writeString(S, "NumberCDs", s.numberCds);
    file.writeString(S, "CDsize", s.cdSize);
    file.writeInteger(S, "MovieTimeAlgorithm", s.movieTimeAlgorithm);
    file.writeString(S, "OutputScreenX", s.outputScreenX);
    file.writeString(S, "OutputScreenY", s.outputScreenY);
    file.writeString(S, "Percentual", s.percentual);
    file.writeInteger(S, "ScreenSizeAlgorithm", s.screenSizeAlgorithm);
    file.writeBool(S, "AutoCalc", s.autoCalc);
    file.writeBool(S, "AutoInsert", s.autoInsert);
    file.writeBool(S, "AutoDVD", s.autoDvd);
    file.writeBool(S, "AutoDir", s.autoDir);
    file.writeString(S, "StartDir", s.startDir);
    file.writeString(S, "DirLevel", s.dirLevel);
    for (std::size_t i = 0; i < s.dvdSel.size(); ++i) {
        file.writeBool(S, dvdSelKey(i), s.dvdSel[i]);
    }
    if (s.language) {
        file.writeString(S, "Language", *s.language);
    }
}

} // namespace kelm
