#include "gui/app/aboutpage.h"

#include "gui/app/aboutinfo.h"
#include "gui/app/controls.h"
#include "gui/app/pictures.h"

namespace kelm {

namespace {

QLabel* makeLink(QWidget* page, const char* name, const QString& text, int x, int y) {
    QLabel* link = makeLabel(page, name, text, x, y);
    applyFont(link, {QStringLiteral("Arial"), 16, false, true, colours::kNavy});
    link->setCursor(Qt::PointingHandCursor);
    link->adjustSize();
    return link;
}

QLabel* makeBigText(QWidget* page, const char* name, const QString& text, int x, int y,
                    const FontStyle& font) {
    QLabel* label = makeLabel(page, name, text, x, y);
    applyFont(label, font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->adjustSize();
    return label;
}

void shrinkToWidth(QLabel* label, int width) {
    QFont font = label->font();
    while (label->sizeHint().width() > width && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
    label->adjustSize();
}

} // namespace

QString aboutEmailTarget() {
    return QStringLiteral("mailto:") + QString::fromUtf8(about::kEmail);
}

QString aboutWebTarget() {
    return QString::fromUtf8(about::kWeb);
}

AboutPage buildAboutPage(QWidget* page) {
    AboutPage p;
    p.TabSheet3 = page;
    p.Image1 = makePicture(page, "Image1", standardPicture(QStyle::SP_DriveCDIcon, 32), 24, 48);
    p.Label9 = makeBigText(page, "Label9", QStringLiteral("Kelm's Calc"), 72, 56,
                           {QStringLiteral("Tahoma"), 32, false, false, colours::kGreen});
    // A face wider than the design's would run into "SIX": shrink it to fit.
    shrinkToWidth(p.Label9, 232 - 72 - 2);
    p.Label28 = makeBigText(page, "Label28", QStringLiteral("SIX"), 232, 56,
                            {QStringLiteral("Arial"), 35, true, false, Qt::red});
    p.Label29 = makeBigText(page, "Label29", QStringLiteral("."), 280, 48,
                            {QStringLiteral("Arial Black"), 36, false, false, Qt::black});
    p.Label30 = makeBigText(page, "Label30", QStringLiteral("1"), 288, 56,
                            {QStringLiteral("Arial"), 35, true, false, Qt::blue});
    p.Label10 = makeBigText(page, "Label10", QString::fromUtf8(about::kCredit), 96, 104,
                            {QStringLiteral("Comic Sans MS"), 16, false, false, QColor()});
    p.Label11 = makeBigText(page, "Label11", QStringLiteral("e-mail"), 40, 144,
                            {QStringLiteral("Tahoma"), 16, false, false, QColor()});
    p.Label13 = makeLink(page, "Label13", QString::fromUtf8(about::kEmail), 88, 144);
    p.Label12 = makeBigText(page, "Label12", QStringLiteral("www"), 48, 200,
                            {QStringLiteral("Tahoma"), 16, false, false, QColor()});
    p.Label14 = makeLink(page, "Label14", QString::fromUtf8(about::kWeb), 88, 200);
    return p;
}

} // namespace kelm
