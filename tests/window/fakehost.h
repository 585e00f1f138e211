// SPDX-License-Identifier: GPL-3.0-or-later
// Fakes for every host service the window layer uses, and a host of
// temporary folders to build a main window on. Nothing modal ever opens: a
// dialog is handed to the next scripted answer, and an unscripted one fails
// the test at once. The folders' own names are not valid UTF-8 (on Windows:
// accented and Cyrillic letters), as old archives have.
#pragma once

#include "platform/encoding.h"
#include "platform/pathtext.h"
#include "tests/support/fakeservices.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testhost.h"
#include "tests/window/fakeview.h"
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

class FakeDialogs final : public Dialogs {
public:
    // Acts on the dialog as the user would (picks, closes) and says how it ended.
    using Answer = std::function<int(FakeView&)>;
    using Path = std::optional<std::filesystem::path>; // nullopt: Cancel

    void showError(std::string_view caption, std::string_view message) override {
        captions.emplace_back(caption);
        errors.emplace_back(message);
    }

    Path openFile(const std::vector<FileFilter>& filters,
                  const std::filesystem::path& folder) override {
        std::string shown = "open:";
        for (const FileFilter& f : filters) {
            shown += " " + f.name + " (" + f.pattern + ")";
        }
        shownDialogs.push_back(shown);
        openFolders.push_back(folder);
        if (fileAnswers.empty()) {
            ADD_FAILURE() << "unscripted open-file dialog";
            return std::nullopt;
        }
        Path answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }

    std::optional<ChosenFolder> browseFolder(const FolderBrowseRequest& request) override {
        shownDialogs.push_back("folder: " + request.title);
        folderRequests.push_back(request);
        if (folderAnswers.empty()) {
            ADD_FAILURE() << "unscripted folder dialog";
            return std::nullopt;
        }
        std::optional<ChosenFolder> answer = folderAnswers.front();
        folderAnswers.pop_front();
        return answer;
    }

    int showModal(FormView& dialog) override {
        shownDialogs.emplace_back(dialog.design().caption);
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted dialog " << dialog.design().caption;
            return mrCancel;
        }
        const Answer answer = std::move(answers.front());
        answers.pop_front();
        return answer(static_cast<FakeView&>(dialog));
    }

    std::vector<std::string> captions;
    std::vector<std::string> errors;
    std::vector<std::string> shownDialogs;
    std::deque<Answer> answers;
    std::deque<Path> fileAnswers;
    std::deque<std::optional<ChosenFolder>> folderAnswers;
    std::vector<std::filesystem::path> openFolders; // where each open-file dialog opened
    std::vector<FolderBrowseRequest> folderRequests;
};

// The main window's host: temporary folders and fakes.
using FakeHost = TestHost<FakeClipboard, FakeDialogs>;

// A main window with its views, as the program makes it.
struct FakeWindow {
    FakeView view{kMainForm};
    FakeView chooserView{kChooserForm};
    FakeView dezaraView{kDezaraForm};
    FakeView sheetView{kSheetForm};
    std::unique_ptr<ProgramForms> forms;

    explicit FakeWindow(const AppContext& context)
        : forms(std::make_unique<ProgramForms>(FormViews{view, chooserView, dezaraView, sheetView},
                                               context)) {}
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
