// The base of the window tests: each test function gets a fresh host of fakes
// and a main window built on it, destroyed (and its settings saved) after it.
#pragma once

#include "fakes.h"

#include <QObject>

namespace kelm::test {

class FormTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<TForm1> form;

protected slots:
    void init() {
        host = std::make_unique<FakeHost>();
        form = host->makeForm();
    }
    void cleanup() {
        form.reset();
        host.reset();
    }
};

} // namespace kelm::test
