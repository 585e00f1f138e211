// SPDX-License-Identifier: GPL-3.0-or-later
// Bare Qt windows of the main window's size, what the start-up benchmark
// holds the program against: with no argument an empty window; with --text
// one line of text (what starting the system's fonts costs); with --form a
// small form that shows text: a caption, an edit field and a button.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(378, 418);
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    const bool form = argc > 1 && std::strcmp(argv[1], "--form") == 0;
    if (text || form) {
        auto* label = new QLabel(QStringLiteral("Open a IFO file or write movie time"), &window);
        label->move(8, 8);
    }
    if (form) {
        (new QLineEdit(&window))->setGeometry(16, 32, 145, 21);
        (new QPushButton(QStringLiteral("Calculate!"), &window))->setGeometry(0, 240, 321, 49);
    }
    window.show();
    return QApplication::exec();
}
