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
// way shows "0" in `res`. Then the result is judged against the CDs: when the
// predicted file would not fit them, a warning shows beside it.
//
// A plan's bitrate (the plan dialog's "Use") is delivered the same way and
// then stands: the timer leaves it until an input of the calculator
// changes; "Calculate!" replaces it with the formula's result.
#pragma once

#include "core/calc/framerate.h"
#include "core/calc/videobitrate.h"
#include "platform/registry.h"
#include "window/host.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
        // The frame rate of the running time in `Times`.
        std::function<FrameRateChoice(const std::string&)> frameRateOf;
    };

    Calculator(FormView& view, Needs needs);

    void Button2Click();
    void AlgorithmChange();
    void AlgoOptionsClick();
    void Timer1Timer();
    // Delivers a plan's bitrate as a result, with `tip` as the result's
    // tooltip, and keeps it until the inputs change.
    void usePlanned(std::int32_t videoKbps, const std::string& tip);
    // Whether a plan's bitrate stands in `res` now.
    bool planStands() const;

    // "Options" is usable while "Dezara" is selected (after the settings).
    void enableOptionsForMethod();
    // Until the options dialog exists, its start values stand for it.
    void attachDezaraDlg(TDezaraDlg* dialog) { dezaraDlg_ = dialog; }

    // The calculator's inputs as the controls hold them now.
    BitrateInputs inputs() const;
    std::int32_t LastInsertedBitrate() const { return lastInsertedBitrate_; }

private:
    // The formula's result for the inputs now, delivered and judged.
    void calculate();
    void deliver(std::int32_t result);
    // The warning beside the result when the file would not fit the CDs; it
    // changes neither the number nor where it goes.
    void showFit(const BitrateInputs& in, std::int32_t result);
    void clearFit();

    FormView& view_;
    Needs needs_;
    TDezaraDlg* dezaraDlg_ = nullptr;
    std::int32_t lastInsertedBitrate_ = 0;
    // The inputs a plan's bitrate was used at, while it stands.
    std::optional<BitrateInputs> plannedAt_;
};

} // namespace kelm
