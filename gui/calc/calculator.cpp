// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calc/calculator.h"

#include "gui/app/controls.h"
#include "gui/app/pictures.h"
#include "gui/calc/delivery.h"
#include "gui/calc/tdezaradlg.h"

#include <algorithm>

namespace kelm {

// Builds every control at fixed pixel positions, parented to the two pages. The combo boxes start
// with texts such as "1", "650" and "96", which readInputs later reads back as plain text, so
// whatever is shown or typed there is what the core receives.
CalculatorFeature::CalculatorFeature(QWidget* page, QWidget* optionsPage, Needs needs)
    : needs_(std::move(needs)) {
    const FontStyle bold{.bold = true};

    makePicture(page, "Image2", "disc", 24, 224, 88);
    makePicture(page, "Image3", "speaker", 24, 160, 144);
    makePicture(page, "Image4", "gauge", 24, 0, 200);

    makeLabel(page, "Label2", QStringLiteral("How many CD?"), 0, 80);
    ncd_ = makeCombo(page, "ncd", true, {"1", "2", "3"}, 0, 96, 57, 21);
    ncd_->setEditText(QStringLiteral("1"));
    setBackground(ncd_, colours::kYellow);
    applyFont(ncd_, bold);

    makeLabel(page, "Label3", QStringLiteral("of "), 64, 104);
    size_ = makeCombo(page, "size", true, {"650", "700"}, 96, 96, 97, 21);
    size_->setEditText(QStringLiteral("650"));
    setBackground(size_, colours::kYellow);
    applyFont(size_, bold);
    makeLabel(page, "Label4", QStringLiteral("MB"), 200, 104);

    makeLabel(page, "Label5", QStringLiteral("What Audio Bitrate?"), 0, 136);
    audio_ = makeCombo(page, "audio", true, {"384", "192", "128", "96", "64"}, 0, 152, 145, 21);
    audio_->setEditText(QStringLiteral("96"));
    setBackground(audio_, colours::kFuchsia);
    applyFont(audio_, bold);

    makeLabel(page, "Label15", QStringLiteral("Algorithm"), 88, 216);
    // The index of this list is passed on as the method and compared with BitrateMethod::Dezara,
    // so the order of kMethodNames has to match that enumeration.
    algorithm_ = makeFlatList(page, "Algorithm", textList(kMethodNames), colours::kMoneyGreen, 144,
                              208, 129, 21);
    algorithm_->setCurrentIndex(0);
    applyFont(algorithm_, bold);

    algoOptions_ = makeButton(page, "AlgoOptions", QStringLiteral("Options"), 288, 208, 75, 25);
    // Stays disabled, whatever item is selected, until enableOptionsForMethod runs, for instance
    // from AlgorithmChange.
    algoOptions_->setEnabled(false);

    button2_ = makeButton(page, "button2", QStringLiteral("Calculate!"), 0, 240, 321, 49);
    button2_->setIcon(QIcon(picture("check", 32)));
    button2_->setIconSize(QSize(32, 32));
    button2_->setDefault(true);

    makeLabel(page, "Label6", QStringLiteral("The result is:"), 0, 296);
    res_ = makeResultPanel(page, "res", 64, 312, 153, 33);

    label17_ = makeWrappedLabel(
        page, "Label17", QStringLiteral("This value is copied into clipboard!"), 224, 312, 95, 26);
    // Hidden until the first delivery: deliverResult makes it visible, and nothing here hides it
    // again.
    label17_->setVisible(false);

    makeLabel(page, "Label7", QStringLiteral("Value to write in the compressor window."), 8, 352);
    makeLabel(page, "Label16", QStringLiteral("It's copied into clipboard so you can paste it."), 8,
              368);

    autoCalc_ = makeCheck(optionsPage, "AutoCalc",
                          QStringLiteral("Calculate bitrate automatically "), true, 8, 40, 353, 17);
    autoInsert_ =
        makeCheck(optionsPage, "AutoInsert",
                  QStringLiteral("Insert calculated bitrate into compressor window automatically"),
                  true, 8, 72, 353, 17);
}

// Collects the inputs as unparsed texts and leaves their checking to computeVideoBitrate. Each
// function in needs_ is called without checking that it is set. An empty one throws
// std::bad_function_call, which Button2Click catches as a std::exception and turns into "0".
BitrateInputs CalculatorFeature::readInputs() const {
    BitrateInputs in;
    in.times = needs_.runningTime();
    in.ncd = textOf(ncd_);
    in.size = textOf(size_);
    in.audio = textOf(audio_);
    in.algorithm = algorithm_->currentIndex();
    in.osx = needs_.displayWidth();
    in.pg = needs_.percent();
    // Until the options dialog exists, its start values stand for it.
    if (const TDezaraDlg* dialog = needs_.dezaraDlg()) {
        in.options = dialog->options();
    }
    return in;
}

void CalculatorFeature::Button2Click() {
    try {
        const std::optional<std::int32_t> result = computeVideoBitrate(readInputs());
        if (!result) {
            return; // no running time or no method: nothing changes
        }
        const DeliveryTargets targets{.res = res_,
                                      .notice = label17_,
                                      .autoInsert = autoInsert_,
                                      .clipboard = needs_.clipboard,
                                      .registry = needs_.registry};
        // deliverResult updates lastInsertedBitrate_ through its reference. A later call with the
        // same number shows and copies it again but does not rewrite the codec settings.
        deliverResult(*result, targets, lastInsertedBitrate_);
    } catch (const std::exception&) {
        // Any std::exception from reading, computing or delivering ends here, and steps already
        // done stay done. If the registry write fails after the result was shown and copied, the
        // clipboard keeps the number while the panel is overwritten with "0".
        res_->setText(QStringLiteral("0"));
    }
}

// A tick does the same as a click, but only while AutoCalc is ticked. Because of
// lastInsertedBitrate_, repeated ticks with an unchanged result write the codec settings at most
// once.
void CalculatorFeature::Timer1Timer() {
    if (autoCalc_->isChecked()) {
        Button2Click();
    }
}

void CalculatorFeature::enableOptionsForMethod() {
    algoOptions_->setEnabled(algorithm_->currentIndex() == static_cast<int>(BitrateMethod::Dezara));
}

void CalculatorFeature::AlgorithmChange() {
    enableOptionsForMethod();
}

// Every calculation reads the dialog's options live, so they are saved before it is shown and put
// back unless it returns mrOk. Cancel therefore undoes any change made in the dialog.
void CalculatorFeature::AlgoOptionsClick() {
    TDezaraDlg* dialog = needs_.dezaraDlg();
    if (dialog == nullptr) {
        return;
    }
    const DezaraOptions before = dialog->options();
    if (dialog->ShowLocalized(needs_.language()) != TDezaraDlg::mrOk) {
        dialog->setOptions(before);
    }
}

} // namespace kelm
