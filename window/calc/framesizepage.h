// SPDX-License-Identifier: GPL-3.0-or-later
// The frame-size page: the output resolution of a film for a display and a
// percentage, and on request its bitrate by the "100th rule", which goes to
// the clipboard.
#pragma once

#include "core/dvd/titles.h"
#include "window/host.h"

namespace kelm {

class FrameSizePage {
public:
    FrameSizePage(FormView& view, Clipboard& clipboard);

    void BitBtn1Click();
    // The film's picture size, as a title file gives it.
    void setPictureSize(const PictureSize& size);

private:
    FormView& view_;
    Clipboard& clipboard_;
};

} // namespace kelm
