// The calculator handlers of the main window: the video bitrate, the Dezara
// options, the frame size and the audio picker.
#include "gui/app/tform1.h"

#include "core/calc/audiovalue.h"
#include "core/calc/framesize.h"
#include "core/common/intconv.h"
#include "gui/app/controls.h"
#include "gui/calc/delivery.h"
#include "gui/calc/tdezaradlg.h"

namespace kelm {

DezaraOptions TForm1::currentDezaraOptions() const {
    return dezaraDlg_ != nullptr ? dezaraDlg_->options() : DezaraOptions{};
}

QString TForm1::selectedLanguageFile() const {
    const std::optional<QString> name = selectedLanguage();
    return name ? context_.exeDir + *name : QString();
}

void TForm1::AlgoOptionsClick() {
    guarded([this] {
        if (dezaraDlg_ == nullptr) {
            return;
        }
        const DezaraOptions before = dezaraDlg_->options();
        if (dezaraDlg_->ShowLocalized(selectedLanguageFile()) != TDezaraDlg::mrOk) {
            dezaraDlg_->setOptions(before);
        }
    });
}

void TForm1::AlgorithmChange() {
    guarded([this] {
        calc.AlgoOptions->setEnabled(calc.Algorithm->currentIndex() ==
                                     static_cast<int>(BitrateMethod::Dezara));
    });
}

void TForm1::BitBtn1Click() {
    guarded([this] {
        try {
            const FrameSizeInputs in{propos.msx->text().toStdString(),
                                     propos.msy->text().toStdString(),
                                     propos.osx->text().toStdString(), textOf(propos.pg)};
            const FrameSize size = computeFrameSize(in);
            propos.Res2->setText(QString::fromStdString(frameSizeText(size)));
            constexpr int kHundredthRule = 1;
            if (propos.algo->currentIndex() == kHundredthRule) {
                propos.Res3->setText(QString::fromStdString(intToStr(hundredthRuleBitrate(size))));
                context_.clipboard->setText(propos.Res3->text());
            }
        } catch (const std::exception&) {
            propos.Res2->setText(QStringLiteral("0"));
        }
    });
}

void TForm1::ComboBox1Change() {
    guarded([this] {
        if (const auto value = audioValueFromChoice(textOf(audioPage.ComboBox1))) {
            calc.audio->setEditText(QString::fromStdString(*value));
        }
    });
}

BitrateInputs TForm1::readBitrateInputs() const {
    BitrateInputs in;
    in.times = textOf(calc.Times);
    in.ncd = textOf(calc.ncd);
    in.size = textOf(calc.size);
    in.audio = textOf(calc.audio);
    in.algorithm = calc.Algorithm->currentIndex();
    in.osx = propos.osx->text().toStdString();
    in.pg = textOf(propos.pg);
    in.options = currentDezaraOptions();
    return in;
}

void TForm1::Button2Click() {
    guarded([this] {
        try {
            const std::optional<std::int32_t> result = computeVideoBitrate(readBitrateInputs());
            if (!result) {
                return; // no running time or no method: nothing changes
            }
            const DeliveryTargets targets{calc.res, calc.Label17, options.AutoInsert,
                                          context_.clipboard, context_.registry};
            deliverResult(*result, targets, lastInsertedBitrate_);
        } catch (const std::exception&) {
            calc.res->setText(QStringLiteral("0"));
        }
    });
}

} // namespace kelm
