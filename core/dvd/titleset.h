// SPDX-License-Identifier: GPL-3.0-or-later
// What one DVD title set holds, read from its information file
// (VTS_nn_0.IFO) by our own reader: the picture, audio and subpicture
// streams from its management table (VTSI_MAT), and for each program chain of
// its chain table (VTS_PGCI), in the file's order (the titles of the title
// list), the playing time, the chapters with their own playing times and the
// streams the chain enables. Every count, pointer and table is checked
// against the data before it is used; a file that does not hold together is
// an IfoError naming what is wrong, never a guess. The bitrates of AC3 and
// DTS audio are not in these files (only the streams themselves carry them).
#pragma once

#include "core/calc/framerate.h"
#include "core/dvd/titles.h"
#include "platform/bytesource.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelm {

// A title-set information file that is damaged: cut short, pointing outside
// itself, a count past its maximum, a chapter naming a cell the chain does
// not have, a value the layout reserves.
class IfoError : public std::runtime_error {
public:
    explicit IfoError(const std::string& reason) : std::runtime_error(reason) {}
};

// Durations are counted in 1/30000 s, exact for 25 and 30000/1001 frames a second.
inline constexpr std::int64_t kTicksPerSecond = 30000;
double ticksToSeconds(std::int64_t ticks);

// A playing time as the file keeps it (BCD), decoded.
struct PlayingTime {
    unsigned hours = 0;
    unsigned minutes = 0;
    unsigned seconds = 0;
    unsigned frames = 0;
    std::optional<FrameRate> rate; // none: frames count nothing
    std::int64_t ticks() const;
};

enum class VideoStandard : std::uint8_t { Ntsc, Pal };
enum class AspectRatio : std::uint8_t { FourThree, SixteenNine };
// How a 16:9 picture may be shown on a 4:3 screen; None for 4:3 pictures
// (both ways disallowed).
enum class DisplayModes : std::uint8_t { PanScanAndLetterbox, PanScan, Letterbox, None };

struct VideoAttributes {
    int mpegVersion = 2; // 1 or 2
    VideoStandard standard = VideoStandard::Pal;
    AspectRatio aspect = AspectRatio::FourThree;
    DisplayModes display = DisplayModes::None;
    PictureSize picture;      // the coded width and height
    bool letterboxed = false; // the source picture itself is letterboxed
    bool film = false;        // PAL: made from film, else from a camera
};

enum class AudioFormat : std::uint8_t { Ac3, Mpeg1, Mpeg2, Lpcm, Dts, Sdds };
// The code extension of an audio stream.
enum class AudioKind : std::uint8_t {
    Unspecified,
    Normal,
    VisuallyImpaired,
    DirectorsComments,
    AlternateDirectorsComments,
    Reserved,
};

struct AudioStream {
    AudioFormat format = AudioFormat::Ac3;
    int channels = 2;       // 1 to 8; AC3 and DTS 5.1 are 6
    int sampleRate = 48000; // 48000 or 96000
    int lpcmBits = 0;       // LPCM: 16, 20 or 24; 0 for the others
    std::string language;   // two lower-case letters (ISO 639), or empty
    AudioKind kind = AudioKind::Unspecified;
    bool operator==(const AudioStream&) const = default;
};

// The code extension of a subpicture stream.
enum class SubtitleKind : std::uint8_t {
    Unspecified,
    Normal,
    Large,
    Children,
    NormalCaptions,
    LargeCaptions,
    ChildrenCaptions,
    Forced,
    DirectorsComments,
    LargeDirectorsComments,
    ChildrenDirectorsComments,
    Reserved,
};

struct SubpictureStream {
    std::string language; // two lower-case letters, or empty
    SubtitleKind kind = SubtitleKind::Unspecified;
    bool operator==(const SubpictureStream&) const = default;
};

// A chapter (program): its cells, 1-based and inclusive, and its playing
// time, the sum of its cells' (one angle counted where angles alternate).
struct Chapter {
    int firstCell = 1;
    int lastCell = 1;
    std::int64_t ticks = 0;
};

struct ProgramChain {
    PlayingTime time;
    std::vector<Chapter> chapters;
    std::vector<int> audio;     // the 0-based audio streams the chain enables
    std::vector<int> subtitles; // the 0-based subpicture streams it enables
};

struct TitleSetInfo {
    VideoAttributes video;
    std::vector<AudioStream> audio;          // at most 8
    std::vector<SubpictureStream> subtitles; // at most 32
    std::vector<ProgramChain> chains;        // in the chain table's order
};

// Reads a title-set information file; IfoError when it is none or damaged.
TitleSetInfo readTitleSetInfo(ByteSource& source);

} // namespace kelm
