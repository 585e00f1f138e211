// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt view holds to the view contract the fake and the Win32 views hold to.
#include "gui/toolkit/formwindows.h"
#include "tests/support/formviewcontract.h"

#include <QTest>

namespace kelm::test {

class ContractTest : public QObject {
    Q_OBJECT

private slots:
    void theQtView() {
        FormDialog dialog(kContractForm);
        dialog.show(); // as the program shows it: captions fitted on their pages
        for (const std::string& failure : runFormViewContract(dialog.view())) {
            QTest::qFail(failure.c_str(), __FILE__, __LINE__);
        }
        dialog.hide();
    }
};

} // namespace kelm::test

QTEST_MAIN(kelm::test::ContractTest)
#include "contract_test.moc"
