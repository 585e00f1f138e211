// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calc/framesizepage.h"

#include "core/calc/framesize.h"
#include "core/common/intconv.h"
#include "gui/app/controls.h"
#include "gui/app/pictures.h"

#include <QPushButton>

namespace kelm {

namespace {

// Every edit made here has the same 65 by 21 size and a bold font; only the name, text, position
// and background differ.
QLineEdit* makeEdit(QWidget* page, const char* name, const QString& text, int x, int y,
                    const QColor& background) {
    auto* edit = new QLineEdit(text, page);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(x, y, 65, 21);
    setBackground(edit, background);
    applyFont(edit, {.bold = true});
    return edit;
}

// Index of "100th rule" in the `algo` list built in the constructor; the two must stay in the same
// order.
constexpr int kHundredthRule = 1; // item of `algo`

} // namespace

// msx and msy start empty and are filled by setPictureSize from a title file. osx and osy start at
// 800 by 600, and pg starts at 75.
FrameSizePage::FrameSizePage(QWidget* page, Clipboard* clipboard) : clipboard_(clipboard) {
    const FontStyle bold{.bold = true};

    makePicture(page, "Image8", "filmstrip", 24, 224, 0);
    makePicture(page, "Image6", "monitor", 24, 224, 72);
    makePicture(page, "Image9", "arrow-left", 24, 96, 152);
    makePicture(page, "Image5", "arrow-left", 24, 200, 232);

    makeLabel(page, "Label18", QStringLiteral("Movie screen size"), 0, 0);
    msx_ = makeEdit(page, "msx", QString(), 8, 16, colours::kMoneyGreen);
    applyFont(makeLabel(page, "Label22", QStringLiteral("X"), 80, 24), bold);
    msy_ = makeEdit(page, "msy", QString(), 96, 16, colours::kMoneyGreen);
    makeLabel(page, "Label8", QString(), 104, 40);

    makeLabel(page, "Label19", QStringLiteral("Output video size (Monitor, TV...)"), 0, 72);
    osx_ = makeEdit(page, "osx", QStringLiteral("800"), 8, 88, colours::kGradientActiveCaption);
    applyFont(makeLabel(page, "Label24", QStringLiteral("X"), 80, 96), bold);
    osy_ = makeEdit(page, "osy", QStringLiteral("600"), 96, 88, colours::kSkyBlue);

    makeLabel(page, "Label20", QStringLiteral("Percentage"), 0, 144);
    pg_ = makeCombo(page, "pg", true, {"50", "60", "70", "75", "80", "100"}, 8, 168, 81, 21);
    pg_->setEditText(QStringLiteral("75"));
    setBackground(pg_, colours::kAqua);
    applyFont(pg_, bold);

    makeLabel(page, "Label21", QStringLiteral("Algorithm"), 0, 224);
    algo_ = makeFlatList(page, "algo", {"none", "100th rule"}, colours::kYellow, 8, 240, 185, 21);
    algo_->setCurrentIndex(0);
    applyFont(algo_, bold);

    auto* bitBtn1 = makeButton(page, "BitBtn1", QStringLiteral("Calculate!"), 0, 280, 329, 41);
    bitBtn1->setIcon(QIcon(picture("check", 24)));
    bitBtn1->setIconSize(QSize(24, 24));

    makeLabel(page, "Label25", QStringLiteral("Output Resolution Size"), 8, 328);
    res2_ = makeResultPanel(page, "Res2", 8, 344, 153, 33);
    makeLabel(page, "Label26", QStringLiteral("Bitrate"), 176, 328);
    res3_ = makeResultPanel(page, "Res3", 168, 344, 153, 33);
}

// Writes the numbers as decimal text; for example, a 720 by 576 picture gives "720" and "576".
void FrameSizePage::setPictureSize(const PictureSize& size) {
    msx_->setText(QString::number(size.width));
    msy_->setText(QString::number(size.height));
}

// Reads the movie size, the display width and the percentage as texts and lets computeFrameSize
// turn them into the output resolution. Res3 and the clipboard are touched only with "100th rule";
// with "none", Res3 keeps whatever an earlier click left.
void FrameSizePage::BitBtn1Click() {
    try {
        const FrameSizeInputs in{msx_->text().toStdString(), msy_->text().toStdString(),
                                 osx_->text().toStdString(), textOf(pg_)};
        const FrameSize size = computeFrameSize(in);
        res2_->setText(QString::fromStdString(frameSizeText(size)));
        if (algo_->currentIndex() == kHundredthRule) {
            res3_->setText(QString::fromStdString(intToStr(hundredthRuleBitrate(size))));
            clipboard_->setText(res3_->text());
        }
    } catch (const std::exception&) {
        res2_->setText(QStringLiteral("0"));
    }
}

} // namespace kelm
