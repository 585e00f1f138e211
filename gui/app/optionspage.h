// The "Options" page: automatic calculation, codec writing and DVD detection.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kelm {

struct OptionsPage {
    QWidget* TabSheet6 = nullptr;
    QCheckBox* AutoCalc = nullptr;
    QCheckBox* AutoInsert = nullptr;
    QCheckBox* AutoDVD = nullptr;
    QListWidget* SelDrives = nullptr;
    QCheckBox* AutoDir = nullptr;
    QComboBox* DirLevel = nullptr;
    QLabel* Label31 = nullptr;
    QPushButton* SelDirBtn = nullptr;
    QLabel* Label32 = nullptr;
};

OptionsPage buildOptionsPage(QWidget* page);

} // namespace kelm
