// SPDX-License-Identifier: GPL-3.0-or-later
// The "About" page: the program's name, a credit line and two contact links
// that a click hands to the desktop.
#pragma once

#include "gui/app/services.h"

#include <QLabel>
#include <QObject>

namespace kelm {

class AboutPage : public QObject {
    Q_OBJECT

public:
    AboutPage(QWidget* page, ShellOpen* shell);

    void Label13Click();
    void Label14Click();

signals:
    // A left click released over the e-mail or web link.
    void clicked13();
    void clicked14();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShellOpen* shell_;
    QLabel* label13_;
    QLabel* label14_;
};

// The shell targets of the two links.
QString aboutEmailTarget();
QString aboutWebTarget();

} // namespace kelm
