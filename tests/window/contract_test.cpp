// SPDX-License-Identifier: GPL-3.0-or-later
// The fake view holds to the view contract every front end's view holds to,
// so what the window layer's tests see is what a window does.
#include "tests/support/fakeview.h"
#include "tests/support/formviewcontract.h"

namespace kelm::test {
namespace {

TEST(ViewContract, TheFakeView) {
    FakeView view(kContractForm);
    for (const std::string& failure : runFormViewContract(view)) {
        ADD_FAILURE() << failure;
    }
}

} // namespace
} // namespace kelm::test
