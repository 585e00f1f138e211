// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/qtfrontend.h"

#include "gui/toolkit/controls.h"
#include "gui/toolkit/formwindows.h"

#include <QApplication>

#include <algorithm>

namespace kelm {

QtFrontEnd::QtFrontEnd() = default;
QtFrontEnd::~QtFrontEnd() = default;

void QtFrontEnd::setApplicationTitle(std::string_view title) {
    QApplication::setApplicationName(qtText(title));
}

FormView& QtFrontEnd::createForm(const FormDesign& form) {
    if (form.key == FormKey::Main) {
        auto window = std::make_unique<MainWindow>(form);
        QtFormView& view = window->view();
        windows_.push_back(std::move(window));
        return view;
    }
    auto dialog = std::make_unique<FormDialog>(form);
    QtFormView& view = dialog->view();
    windows_.push_back(std::move(dialog));
    return view;
}

QWidget* QtFrontEnd::windowOf(FormView& view) const {
    return static_cast<QtFormView&>(view).window();
}

void QtFrontEnd::destroyForm(FormView& view) {
    QWidget* window = windowOf(view);
    std::erase_if(windows_, [window](const auto& made) { return made.get() == window; });
}

void QtFrontEnd::showMain(FormView& view) {
    QWidget* window = windowOf(view);
    window->show();
    window->activateWindow(); // its first activation may offer the directory chooser
}

int QtFrontEnd::runEventLoop() {
    return QApplication::exec();
}

} // namespace kelm
