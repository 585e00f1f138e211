// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 view holds to the view contract the fake and the Qt views hold to.
#include "tests/support/formviewcontract.h"
#include "tests/win32/support.h"

using namespace kelm;
using namespace kelm::test;

TEST(ViewContract, TheWin32View) {
    FormWindow window(kContractForm, nullptr);
    ShowWindow(window.handle(), SW_SHOW);
    pump();
    for (const std::string& failure : runFormViewContract(window.view())) {
        ADD_FAILURE() << failure;
    }
}
