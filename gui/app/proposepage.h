// The "Kelm's Propos" page: output picture size and the "100th rule" bitrate.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelm {

struct ProposPage {
    QWidget* TabSheet2 = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* msx = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* msy = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* osx = nullptr;
    QLabel* Label24 = nullptr;
    QLineEdit* osy = nullptr;
    QLabel* Label20 = nullptr;
    QComboBox* pg = nullptr;
    QLabel* Label21 = nullptr;
    QComboBox* algo = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Res2 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Res3 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Image8 = nullptr;
    QLabel* Image9 = nullptr;
};

ProposPage buildProposPage(QWidget* page);

} // namespace kelm
