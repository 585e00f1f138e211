// The "About" page: the program's name, a credit line and two contact links.
#pragma once

#include <QLabel>

namespace kelm {

struct AboutPage {
    QWidget* TabSheet3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label14 = nullptr;
};

AboutPage buildAboutPage(QWidget* page);

// The shell targets of the two links.
QString aboutEmailTarget();
QString aboutWebTarget();

} // namespace kelm
