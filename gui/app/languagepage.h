// The "Language" page: the list of interface language files.
#pragma once

#include <QLabel>
#include <QListWidget>

namespace kelm {

struct LanguagePage {
    QWidget* TabSheet4 = nullptr;
    QLabel* Image7 = nullptr;
    QListWidget* Languages = nullptr;
};

LanguagePage buildLanguagePage(QWidget* page);

} // namespace kelm
