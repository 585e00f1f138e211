// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/calc/calculator.h"

#include "core/calc/bitratesheet.h"
#include "core/calc/codecsettings.h"
#include "core/common/intconv.h"
#include "window/app/captions.h"
#include "window/calc/tdezaradlg.h"
#include "window/mainform.h"

namespace kelm {

namespace {
using namespace main_controls;
} // namespace

Calculator::Calculator(FormView& view, Needs needs) : view_(view), needs_(std::move(needs)) {}

// Every field is read afresh; without the options dialog `in.options` keeps its default.
// planStands compares these values, so a change to any field counts.
BitrateInputs Calculator::inputs() const {
    BitrateInputs in;
    in.times = view_.text(Times);
    in.ncd = view_.text(ncd);
    in.size = view_.text(size);
    in.audio = view_.text(audio);
    in.algorithm = view_.itemIndex(Algorithm);
    in.osx = view_.text(osx);
    in.pg = view_.text(pg);
    if (dezaraDlg_ != nullptr) {
        in.options = dezaraDlg_->options();
    }
    return in;
}

void Calculator::Button2Click() {
    // Clearing the plan mark lets later timer ticks recalculate instead of keeping a planned
    // bitrate.
    plannedAt_.reset(); // asked for: the formula's result
    calculate();
}

void Calculator::calculate() {
    const BitrateInputs in = inputs();
    // The catch covers deliver as well, so a failing clipboard or registry write also shows "0"
    // and clears the fit.
    try {
        const std::optional<std::int32_t> result = computeVideoBitrate(in);
        if (!result) {
            return; // no running time or no method: nothing changes
        }
        deliver(*result);
        showFit(in, *result);
    } catch (const std::exception&) {
        view_.setText(res, "0");
        clearFit();
    }
}

void Calculator::showFit(const BitrateInputs& in, std::int32_t result) {
    std::optional<FitReport> fit;
    try {
        const FrameRateChoice rate =
            needs_.frameRateOf ? needs_.frameRateOf(in.times) : FrameRateChoice{};
        fit = checkFit(in, result, rate);
    } catch (const std::exception&) {
        // Byte counts beyond 64 bits: no verdict.
    }
    if (!fit) {
        clearFit();
        return;
    }
    const FitVerdict& verdict = fit->verdict;
    const std::string file = megabytesText(fit->file.fileBytes) + " MB";
    // The margin is shown without its sign and the sentence says which side it is on: a margin of
    // minus 3 MB reads "3 MB too big".
    const std::string margin =
        megabytesText(verdict.marginBytes < 0 ? -verdict.marginBytes : verdict.marginBytes);
    view_.setVisible(FitNote, !verdict.fits);
    view_.setToolTip(res, verdict.fits ? "The file of about " + file + " fits the CDs, " + margin +
                                             " MB to spare."
                                       : "The file of about " + file + " would not fit the CDs: " +
                                             margin + " MB too big. See the sheet.");
}

void Calculator::clearFit() {
    view_.setVisible(FitNote, false);
    view_.setToolTip(res, "");
}

void Calculator::deliver(std::int32_t result) {
    const std::string text = intToStr(result);
    view_.setText(res, text);
    // The clipboard gets the same text as the result field on each delivery.
    needs_.clipboard->setText(text);
    view_.setVisible(Label17, true);
    // The registry is written only when AutoInsert is checked and the result differs from the last
    // one written: 1200 delivered twice is written once.
    if (!view_.checked(AutoInsert) || result == lastInsertedBitrate_) {
        return;
    }
    // Counted as written before any registry access, so a failed write is not
    // retried until the result changes.
    lastInsertedBitrate_ = result;
    writeCodecBitrate(*needs_.registry, result);
}

void Calculator::Timer1Timer() {
    // A planned bitrate stays while every input matches what it was when the plan was used; a
    // change to any input lets the timer compute again.
    if (!view_.checked(AutoCalc) || planStands()) {
        return;
    }
    plannedAt_.reset();
    calculate();
}

bool Calculator::planStands() const {
    return plannedAt_ && *plannedAt_ == inputs();
}

void Calculator::usePlanned(std::int32_t videoKbps, const std::string& tip) {
    try {
        deliver(videoKbps);
    } catch (const std::exception&) {
        // As the calculator's own delivery: "0", and the timer goes on.
        view_.setText(res, "0");
        clearFit();
        plannedAt_.reset();
        return;
    }
    // The tip comes from the plan rather than from a fit check, so the fit note is hidden.
    view_.setVisible(FitNote, false);
    view_.setToolTip(res, tip);
    // Recorded only after a successful delivery, so Timer1Timer leaves the planned value in place
    // until an input changes.
    plannedAt_ = inputs();
}

void Calculator::enableOptionsForMethod() {
    // The list's row order must match BitrateMethod's values for this comparison to pick the right
    // row.
    view_.setEnabled(AlgoOptions,
                     view_.itemIndex(Algorithm) == static_cast<int>(BitrateMethod::Dezara));
}

void Calculator::AlgorithmChange() {
    enableOptionsForMethod();
}

void Calculator::AlgoOptionsClick() {
    if (dezaraDlg_ == nullptr) {
        return;
    }
    // Kept so that a cancelled dialog gets back the options it had when opened.
    const DezaraOptions before = dezaraDlg_->options();
    if (needs_.builtInLanguage && needs_.builtInLanguage()) {
        applyBuiltInCaptions(dezaraDlg_->view()); // back from the last translation
    }
    // Any result other than mrOk restores those options.
    if (dezaraDlg_->ShowLocalized(needs_.languageFile()) != mrOk) {
        dezaraDlg_->setOptions(before);
    }
}

} // namespace kelm
