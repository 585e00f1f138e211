// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

// Resources of a static library are registered by hand; at global scope, as
// Q_INIT_RESOURCE requires.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace kelm {

namespace {

constexpr const char* kPictureProperty = "kelmPicture";

QString nameText(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Each drawing read once for the whole run.
QSvgRenderer& renderer(const QString& name) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> read;
    auto& slot = read[name];
    if (!slot) {
        slot = std::make_shared<QSvgRenderer>(picturePath(name.toStdString()));
    }
    return *slot;
}

QPixmap draw(const QString& name, QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer(name).render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

qreal screenRatio() {
    return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

// Draws the picture at the size asked for, when it is asked for.
class PictureIconEngine final : public QIconEngine {
public:
    PictureIconEngine(QString name, QList<QSize> sizes)
        : name_(std::move(name)), sizes_(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        renderer(name_).render(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        const QString key =
            QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(scale);
        auto found = drawn_.find(key);
        if (found == drawn_.end()) {
            found = drawn_.insert(key, draw(name_, size, scale));
        }
        return *found;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
    QIconEngine* clone() const override { return new PictureIconEngine(name_, sizes_); }

private:
    QString name_;
    QList<QSize> sizes_;
    QHash<QString, QPixmap> drawn_;
};

// A picture control that draws its picture when it is first shown.
class PictureLabel final : public QLabel {
public:
    PictureLabel(QString name, int size, QWidget* parent)
        : QLabel(parent), name_(std::move(name)), size_(size) {
        setProperty(kPictureProperty, name_);
    }
    QSize sizeHint() const override {
        return pixmap().isNull() ? QSize(size_, size_) : QLabel::sizeHint();
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (pixmap().isNull()) {
            setPixmap(draw(name_, QSize(size_, size_), screenRatio()));
        }
        QLabel::showEvent(event);
    }

private:
    QString name_;
    int size_;
};

} // namespace

QString picturePath(std::string_view name) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    return QStringLiteral(":/pictures/") + nameText(name) + QStringLiteral(".svg");
}

QPixmap picture(std::string_view name, int size) {
    return draw(nameText(name), QSize(size, size), screenRatio());
}

QIcon pictureIcon(std::string_view name) {
    return QIcon(new PictureIconEngine(nameText(name), {}));
}

QLabel* makePictureLabel(std::string_view name, int size, QWidget* parent) {
    return new PictureLabel(nameText(name), size, parent);
}

QString pictureNameOf(const QWidget* widget) {
    return widget->property(kPictureProperty).toString();
}

QIcon applicationIcon() {
    // The sizes window frames and task bars show, drawn when they ask; the
    // desktop's menus take the SVG itself from the icon theme folder.
    QList<QSize> sizes;
    for (const int size : {16, 24, 32, 48, 64}) {
        sizes << QSize(size, size);
    }
    return QIcon(new PictureIconEngine(QStringLiteral("app"), sizes));
}

} // namespace kelm
