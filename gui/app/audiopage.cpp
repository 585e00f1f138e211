#include "gui/app/audiopage.h"

#include "core/calc/audiochoices.h"
#include "gui/app/controls.h"

namespace kelm {

namespace {

QLabel* makeWrappedLabel(QWidget* page, const char* name, const QString& text, int x, int y,
                         int width) {
    QLabel* label = makeLabel(page, name, text, x, y);
    label->setWordWrap(true);
    label->resize(width, label->heightForWidth(width));
    return label;
}

} // namespace

AudioPage buildAudioPage(QWidget* page) {
    AudioPage p;
    p.TabSheet5 = page;
    p.Label23 = makeWrappedLabel(
        page, "Label23", QStringLiteral("Please select a bitrate depending on Frequency and Mode:"),
        8, 16, 305);

    QStringList items;
    for (std::string_view choice : kAudioChoices) {
        items << QString::fromLatin1(choice.data(), static_cast<qsizetype>(choice.size()));
    }
    p.ComboBox1 = makeCombo(page, "ComboBox1", false, items, 8, 136, 305, 21);
    p.ComboBox1->setCurrentIndex(-1);
    p.ComboBox1->setMaxVisibleItems(16);

    p.Label27 = makeWrappedLabel(
        page, "Label27",
        QStringLiteral("It will be copied into Audio Bitrate of Kelm's Calc page."), 8, 184, 305);
    return p;
}

} // namespace kelm
