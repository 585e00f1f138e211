// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/aboutpage.h"

#include "gui/app/aboutinfo.h"
#include "gui/app/controls.h"
#include "gui/app/pictures.h"

#include <QMouseEvent>

#include <algorithm>

namespace kelm {

namespace {

QLabel* makeLink(QWidget* page, const char* name, const QString& text, int x, int y) {
    QLabel* link = makeLabel(page, name, text, x, y);
    applyFont(link, {.family = QStringLiteral("Arial"),
                     .pixelHeight = 16,
                     .underline = true,
                     .colour = colours::kNavy});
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
    // Straight to the size that fits, then down a pixel while it does not:
    // every size tried loads a font.
    QFont font = label->font();
    const int wide = label->sizeHint().width();
    if (wide > width) {
        font.setPixelSize(std::max(8, font.pixelSize() * width / wide));
        label->setFont(font);
        while (label->sizeHint().width() > width && font.pixelSize() > 8) {
            font.setPixelSize(font.pixelSize() - 1);
            label->setFont(font);
        }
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

AboutPage::AboutPage(QWidget* page, ShellOpen* shell) : QObject(page), shell_(shell) {
    makePicture(page, "Image1", "app", 32, 24, 48);
    QLabel* label9 = makeBigText(
        page, "Label9", QStringLiteral("Kelm's Calc"), 72, 56,
        {.family = QStringLiteral("Tahoma"), .pixelHeight = 32, .colour = colours::kGreen});
    // A face wider than the design's would run into "SIX": shrink it to fit.
    shrinkToWidth(label9, 232 - 72 - 2);
    makeBigText(
        page, "Label28", QStringLiteral("SIX"), 232, 56,
        {.family = QStringLiteral("Arial"), .pixelHeight = 35, .bold = true, .colour = Qt::red});
    makeBigText(page, "Label29", QStringLiteral("."), 280, 48,
                {.family = QStringLiteral("Arial Black"), .pixelHeight = 36, .colour = Qt::black});
    makeBigText(
        page, "Label30", QStringLiteral("1"), 288, 56,
        {.family = QStringLiteral("Arial"), .pixelHeight = 35, .bold = true, .colour = Qt::blue});
    makeBigText(page, "Label10", QString::fromUtf8(about::kCredit), 96, 104,
                {.family = QStringLiteral("Comic Sans MS"), .pixelHeight = 16});
    makeBigText(page, "Label11", QStringLiteral("e-mail"), 40, 144,
                {.family = QStringLiteral("Tahoma"), .pixelHeight = 16});
    label13_ = makeLink(page, "Label13", QString::fromUtf8(about::kEmail), 88, 144);
    makeBigText(page, "Label12", QStringLiteral("www"), 48, 200,
                {.family = QStringLiteral("Tahoma"), .pixelHeight = 16});
    label14_ = makeLink(page, "Label14", QString::fromUtf8(about::kWeb), 88, 200);
    label13_->installEventFilter(this);
    label14_->installEventFilter(this);
}

void AboutPage::Label13Click() {
    shell_->open(aboutEmailTarget());
}

void AboutPage::Label14Click() {
    shell_->open(aboutWebTarget());
}

bool AboutPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && label != nullptr &&
            label->rect().contains(mouse->position().toPoint())) {
            if (watched == label13_) {
                emit clicked13();
                return true;
            }
            if (watched == label14_) {
                emit clicked14();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelm
