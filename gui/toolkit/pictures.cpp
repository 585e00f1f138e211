// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are registered by hand; at global scope, as
// Q_INIT_RESOURCE requires.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace kelm {

namespace {
constexpr const char* kPictureProperty = "kelmPicture";
} // namespace

QString picturePath(std::string_view name) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    return QStringLiteral(":/pictures/") +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
           QStringLiteral(".svg");
}

QPixmap picture(std::string_view name, int size) {
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(picturePath(name));
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void showPicture(QLabel* label, std::string_view name, int size) {
    label->setPixmap(picture(name, size));
    label->setProperty(kPictureProperty,
                       QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

QString pictureNameOf(const QWidget* widget) {
    return widget->property(kPictureProperty).toString();
}

QIcon applicationIcon() {
    // The sizes window frames and task bars show; the desktop's menus take
    // the SVG itself from the icon theme folder.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(picture("app", size));
    }
    return icon;
}

} // namespace kelm
