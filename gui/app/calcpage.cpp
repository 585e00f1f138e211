#include "gui/app/calcpage.h"

#include "gui/app/controls.h"
#include "gui/app/pictures.h"

#include <algorithm>

namespace kelm {

CalcPage buildCalcPage(QWidget* page) {
    CalcPage p;
    p.TabSheet1 = page;
    const FontStyle bold{QString(), 0, true, false, QColor()};

    p.Image2 = makePicture(page, "Image2", standardPicture(QStyle::SP_DriveDVDIcon, 24), 224, 88);
    p.Image3 = makePicture(page, "Image3", standardPicture(QStyle::SP_MediaVolume, 24), 160, 144);
    p.Image4 = makePicture(page, "Image4", standardPicture(QStyle::SP_ComputerIcon, 24), 0, 200);

    p.Label1 = makeLabel(page, "Label1", QStringLiteral("Open a IFO file or write movie time"), 0,
                         0, 167, 13);
    p.Label1->setAttribute(Qt::WA_TranslucentBackground);
    // Wider fonts than the design's would cut the caption short.
    p.Label1->resize(std::max(167, p.Label1->sizeHint().width()), 13);

    p.Times = makeCombo(page, "Times", true, {}, 16, 32, 145, 21);
    setBackground(p.Times, colours::kAqua);
    applyFont(p.Times, bold);

    p.DVDFound = makeLabel(page, "DVDFound", QString(), 0, 56);
    QPalette found = p.DVDFound->palette();
    found.setColor(QPalette::Window, colours::kInactiveBorder);
    p.DVDFound->setPalette(found);

    p.LdButton = makeButton(page, "LdButton", QStringLiteral("Open IFO"), 192, 16, 137, 65);
    p.LdButton->setIcon(standardPicture(QStyle::SP_DialogOpenButton, 32));
    p.LdButton->setIconSize(QSize(32, 32));

    p.Label2 = makeLabel(page, "Label2", QStringLiteral("How many CD?"), 0, 80);
    p.ncd = makeCombo(page, "ncd", true, {"1", "2", "3"}, 0, 96, 57, 21);
    p.ncd->setEditText(QStringLiteral("1"));
    setBackground(p.ncd, colours::kYellow);
    applyFont(p.ncd, bold);

    p.Label3 = makeLabel(page, "Label3", QStringLiteral("of "), 64, 104);
    p.size = makeCombo(page, "size", true, {"650", "700"}, 96, 96, 97, 21);
    p.size->setEditText(QStringLiteral("650"));
    setBackground(p.size, colours::kYellow);
    applyFont(p.size, bold);
    p.Label4 = makeLabel(page, "Label4", QStringLiteral("MB"), 200, 104);

    p.Label5 = makeLabel(page, "Label5", QStringLiteral("What Audio Bitrate?"), 0, 136);
    p.audio = makeCombo(page, "audio", true, {"384", "192", "128", "96", "64"}, 0, 152, 145, 21);
    p.audio->setEditText(QStringLiteral("96"));
    setBackground(p.audio, colours::kFuchsia);
    applyFont(p.audio, bold);

    p.Label15 = makeLabel(page, "Label15", QStringLiteral("Algorithm"), 88, 216);
    p.Algorithm =
        makeCombo(page, "Algorithm", false, {"Normal (CBR)", "Dezara"}, 144, 208, 129, 21);
    p.Algorithm->setCurrentIndex(0);
    setBackground(p.Algorithm, colours::kMoneyGreen);
    applyFont(p.Algorithm, bold);

    p.AlgoOptions = makeButton(page, "AlgoOptions", QStringLiteral("Options"), 288, 208, 75, 25);
    p.AlgoOptions->setEnabled(false);

    p.button2 = makeButton(page, "button2", QStringLiteral("Calculate!"), 0, 240, 321, 49);
    p.button2->setIcon(standardPicture(QStyle::SP_DialogApplyButton, 32));
    p.button2->setIconSize(QSize(32, 32));
    p.button2->setDefault(true);

    p.Label6 = makeLabel(page, "Label6", QStringLiteral("The result is:"), 0, 296);
    p.res = makeResultPanel(page, "res", 64, 312, 153, 33);

    p.Label17 = makeLabel(page, "Label17", QStringLiteral("This value is copied into clipboard!"),
                          224, 312, 95, 26);
    p.Label17->setWordWrap(true);
    p.Label17->resize(95, std::max(26, p.Label17->heightForWidth(95)));
    p.Label17->setVisible(false);

    p.Label7 = makeLabel(page, "Label7", QStringLiteral("Value to write in the compressor window."),
                         8, 352);
    p.Label16 = makeLabel(
        page, "Label16", QStringLiteral("It's copied into clipboard so you can paste it."), 8, 368);
    return p;
}

} // namespace kelm
