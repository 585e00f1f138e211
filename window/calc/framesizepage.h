// SPDX-License-Identifier: GPL-3.0-or-later
// The frame-size page: the output resolution of a film for a display and a
// percentage, and on request its bitrate by the "100th rule", which goes to
// the clipboard; and what the video bitrate gives each pixel of that size.
#pragma once

#include "core/calc/framerate.h"
#include "core/calc/framesize.h"
#include "core/dvd/titles.h"
#include "window/host.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace kelm {

class FrameSizePage {
public:
    struct Needs {
        Clipboard* clipboard = nullptr;
        // The calculator's video bitrate for its inputs now; nullopt for none.
        std::function<std::optional<std::int32_t>()> videoBitrate;
        // The frame rate of the running time.
        std::function<FrameRate()> frameRate;
    };

    FrameSizePage(FormView& view, Needs needs);

    void BitBtn1Click();
    // The film's picture size, as a title file gives it.
    void setPictureSize(const PictureSize& size);

private:
    void showBitsPerPixel(const FrameSize& size);

    FormView& view_;
    Needs needs_;
};

} // namespace kelm
