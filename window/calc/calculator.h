// SPDX-License-Identifier: GPL-3.0-or-later
// The video bitrate calculator of the main window.
//
// How a key press becomes a bitrate on the clipboard: the user types a
// running time into `Times` (or picks a title), and "Calculate!" (a click, or
// Enter on the first page: TForm1's Enter rule), or a timer tick while
// `AutoCalc` is ticked (Timer1Timer), runs Button2Click. It reads the
// running time and the fields as texts through the view, hands them to the
// core's computeVideoBitrate, and delivers the number: `res` shows it, the
// clipboard gets it, the notice `Label17` shows, and with `AutoInsert`
// ticked the codec settings are written once per new value. Any error on the
// way shows "0" in `res`.
#pragma once

#include "core/calc/videobitrate.h"
#include "platform/registry.h"
#include "window/host.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace kelm {

class TDezaraDlg;

class Calculator {
public:
    struct Needs {
        Clipboard* clipboard = nullptr;
        Registry* registry = nullptr;
        // The selected language's file for the options dialog; empty: none.
        std::function<std::filesystem::path()> languageFile;
        // Whether the built-in captions are the chosen language.
        std::function<bool()> builtInLanguage;
    };

    Calculator(FormView& view, Needs needs);

    void Button2Click();
    void AlgorithmChange();
    void AlgoOptionsClick();
    void Timer1Timer();

    // "Options" is usable while "Dezara" is selected (after the settings).
    void enableOptionsForMethod();
    // Until the options dialog exists, its start values stand for it.
    void attachDezaraDlg(TDezaraDlg* dialog) { dezaraDlg_ = dialog; }

    // The calculator's inputs as the controls hold them now.
    BitrateInputs inputs() const;
    std::int32_t LastInsertedBitrate() const { return lastInsertedBitrate_; }

private:
    void deliver(std::int32_t result);

    FormView& view_;
    Needs needs_;
    TDezaraDlg* dezaraDlg_ = nullptr;
    std::int32_t lastInsertedBitrate_ = 0;
};

} // namespace kelm
