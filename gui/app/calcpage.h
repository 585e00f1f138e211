// The "Kelm's Calc" page: running time, CDs, CD size, audio bitrate, method,
// the "Calculate!" button and the result panel.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kelm {

struct CalcPage {
    QWidget* TabSheet1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Times = nullptr;
    QLabel* DVDFound = nullptr;
    QPushButton* LdButton = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ncd = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* size = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* audio = nullptr;
    QLabel* Label15 = nullptr;
    QComboBox* Algorithm = nullptr;
    QPushButton* AlgoOptions = nullptr;
    QPushButton* button2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* res = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
};

CalcPage buildCalcPage(QWidget* page);

} // namespace kelm
