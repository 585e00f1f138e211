#include "gui/app/proposepage.h"

#include "gui/app/controls.h"
#include "gui/app/pictures.h"

namespace kelm {

namespace {

QLineEdit* makeEdit(QWidget* page, const char* name, const QString& text, int x, int y,
                    const QColor& background) {
    auto* edit = new QLineEdit(text, page);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(x, y, 65, 21);
    setBackground(edit, background);
    applyFont(edit, {QString(), 0, true, false, QColor()});
    return edit;
}

} // namespace

ProposPage buildProposPage(QWidget* page) {
    ProposPage p;
    p.TabSheet2 = page;
    const FontStyle bold{QString(), 0, true, false, QColor()};

    p.Image8 = makePicture(page, "Image8", standardPicture(QStyle::SP_DesktopIcon, 24), 224, 0);
    p.Image6 = makePicture(page, "Image6", standardPicture(QStyle::SP_ComputerIcon, 24), 224, 72);
    p.Image9 = makePicture(page, "Image9", standardPicture(QStyle::SP_ArrowLeft, 24), 96, 152);
    p.Image5 = makePicture(page, "Image5", standardPicture(QStyle::SP_ArrowLeft, 24), 200, 232);

    p.Label18 = makeLabel(page, "Label18", QStringLiteral("Movie screen size"), 0, 0);
    p.msx = makeEdit(page, "msx", QString(), 8, 16, colours::kMoneyGreen);
    p.Label22 = makeLabel(page, "Label22", QStringLiteral("X"), 80, 24);
    applyFont(p.Label22, bold);
    p.msy = makeEdit(page, "msy", QString(), 96, 16, colours::kMoneyGreen);
    p.Label8 = makeLabel(page, "Label8", QString(), 104, 40);

    p.Label19 =
        makeLabel(page, "Label19", QStringLiteral("Output video size (Monitor, TV...)"), 0, 72);
    p.osx = makeEdit(page, "osx", QStringLiteral("800"), 8, 88, colours::kGradientActiveCaption);
    p.Label24 = makeLabel(page, "Label24", QStringLiteral("X"), 80, 96);
    applyFont(p.Label24, bold);
    p.osy = makeEdit(page, "osy", QStringLiteral("600"), 96, 88, colours::kSkyBlue);

    p.Label20 = makeLabel(page, "Label20", QStringLiteral("Percentage"), 0, 144);
    p.pg = makeCombo(page, "pg", true, {"50", "60", "70", "75", "80", "100"}, 8, 168, 81, 21);
    p.pg->setEditText(QStringLiteral("75"));
    setBackground(p.pg, colours::kAqua);
    applyFont(p.pg, bold);

    p.Label21 = makeLabel(page, "Label21", QStringLiteral("Algorithm"), 0, 224);
    p.algo = makeCombo(page, "algo", false, {"none", "100th rule"}, 8, 240, 185, 21);
    p.algo->setCurrentIndex(0);
    setBackground(p.algo, colours::kYellow);
    applyFont(p.algo, bold);

    p.BitBtn1 = new QPushButton(QStringLiteral("Calculate!"), page);
    p.BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    p.BitBtn1->setAutoDefault(false);
    p.BitBtn1->setGeometry(0, 280, 329, 41);
    p.BitBtn1->setIcon(standardPicture(QStyle::SP_DialogApplyButton, 24));

    p.Label25 = makeLabel(page, "Label25", QStringLiteral("Output Resolution Size"), 8, 328);
    p.Res2 = makeResultPanel(page, "Res2", 8, 344, 153, 33);
    p.Label26 = makeLabel(page, "Label26", QStringLiteral("Bitrate"), 176, 328);
    p.Res3 = makeResultPanel(page, "Res3", 168, 344, 153, 33);
    return p;
}

} // namespace kelm
