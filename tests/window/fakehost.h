// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's tests on the fakes (tests/support): a host of temporary
// folders to build a main window on, and the fixture each test starts from.
// The folders' own names are not valid UTF-8 (on Windows: accented and
// Cyrillic letters), as old archives have.
#pragma once

#include "platform/encoding.h"
#include "platform/pathtext.h"
#include "tests/support/fakedialogs.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fakeview.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testhost.h"
#include "window/appcontext.h"
#include "window/dialogforms.h"
#include "window/mainform.h"
#include "window/programforms.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelm::test {

// The main window's host: temporary folders and fakes.
using FakeHost = TestHost<FakeClipboard, FakeDialogs>;

// A main window with its views, as the program makes it.
struct FakeWindow {
    FakeView view{kMainForm};
    FakeView chooserView{kChooserForm};
    FakeView dezaraView{kDezaraForm};
    FakeView sheetView{kSheetForm};
    FakeView searchView{kSearchForm};
    FakeView planView{kPlanForm};
    std::unique_ptr<ProgramForms> forms;

    // `beforeForms` runs once the views exist, before the window layer's
    // forms are made on them (whose start-up may show a dialog).
    explicit FakeWindow(const AppContext& context,
                        const std::function<void(FakeWindow&)>& beforeForms = {}) {
        if (beforeForms) {
            beforeForms(*this);
        }
        forms = std::make_unique<ProgramForms>(
            FormViews{view, chooserView, dezaraView, sheetView, searchView, planView}, context);
    }
    // Closing: the settings are saved.
    ~FakeWindow() { forms.reset(); }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;
};

// The base of the window-layer tests: each test gets a fresh host of fakes
// and a main window built on it, closed (its settings saved) after it.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<FakeHost>();
        window = std::make_unique<FakeWindow>(host->context());
    }
    void TearDown() override {
        window.reset();
        host.reset();
    }

    // Starts the window over with this settings file.
    void startWith(const std::string& settings) {
        window.reset();
        writeFile(host->settingsPath(), "[Settings]\r\n" + settings);
        window = std::make_unique<FakeWindow>(host->context());
    }
    void restart() {
        window.reset();
        window = std::make_unique<FakeWindow>(host->context());
    }
    void close() { window.reset(); }

    FakeView& view() { return window->view; }
    TForm1& form() { return window->forms->form; }
    std::string text(ControlId c) { return view().text(c); }
    void type(ControlId c, std::string_view value) { view().type(c, value); }
    void click(ControlId c) { view().click(c); }

    std::unique_ptr<FakeHost> host;
    std::unique_ptr<FakeWindow> window;
};

} // namespace kelm::test
