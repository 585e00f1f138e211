// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of the main window's size: what the start-up benchmark
// holds the program against. With --text it shows one line of text, which
// is what starting the system's fonts costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(378, 418);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(QStringLiteral("Open a IFO file or write movie time"), &window);
        label->move(8, 8);
    }
    window.show();
    return QApplication::exec();
}
