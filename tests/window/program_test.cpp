// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown order, the guard around every handler, and the
// window's own keys.
#include "tests/window/fakehost.h"
#include "window/guard.h"
#include "window/program.h"

namespace kelm::test {
namespace {

using namespace main_controls;

// Shared record of every step, written by the two free functions and the fake front end. It sits
// at namespace scope because runProgram takes fakeInit and fakeDone as plain function pointers.
// Each test compares the exact order of the strings.
std::vector<std::string> calls;
// What fakeInit returns. SetUp does not reset it, so each test that runs the program sets it
// first.
std::uint8_t initResult = 1;
// Views made minus views destroyed. fakeInit and fakeDone record it, which shows whether the
// library starts before any window exists and stops only after every window is gone.
int liveViews = 0;

std::uint8_t fakeInit() {
    calls.push_back("init, windows: " + std::to_string(liveViews));
    return initResult;
}

void fakeDone() {
    calls.push_back("done, windows: " + std::to_string(liveViews));
}

// Makes fake views, shows nothing, and runs a loop that only records.
class FakeFrontEnd final : public FrontEnd {
public:
    // host_ is kept only so createForm can check whether the settings file already exists.
    explicit FakeFrontEnd(FakeHost& host) : host_(host) {}
    void setApplicationTitle(std::string_view title) override { title_ = title; }
    // The ", saved" suffix shows whether the settings file existed when each form was made. In the
    // first test no form carries it, yet the file exists after runProgram, so the save comes
    // later.
    FormView& createForm(const FormDesign& form) override {
        calls.push_back(std::string("create ") + std::string(form.name) +
                        (std::filesystem::exists(host_.settingsPath()) ? ", saved" : ""));
        views_.push_back(std::make_unique<FakeView>(form));
        ++liveViews;
        return *views_.back();
    }
    void destroyForm(FormView& view) override {
        // Finds the owning unique_ptr by address and erases it, which destroys the view. The
        // counter drops even if no match was found.
        std::erase_if(views_, [&view](const auto& made) { return made.get() == &view; });
        --liveViews;
    }
    void showMain(FormView& view) override {
        calls.push_back("show " + std::string(view.design().name));
    }
    // Records the title and the windows still alive instead of running a loop. It returns 3 so the
    // first test can check that runProgram passes the loop's result through.
    int runEventLoop() override {
        calls.push_back("loop, windows: " + std::to_string(liveViews) + ", title: " + title_);
        return 3;
    }

private:
    FakeHost& host_;
    std::string title_;
    std::vector<std::unique_ptr<FakeView>> views_;
};

class ThrowingShell final : public ShellOpen {
public:
    // Always throws, so a click that opens a link exercises the handler guard.
    void open(std::string_view) override { throw std::runtime_error("No handler for this link"); }
};

class Program : public testing::Test {
protected:
    // Clears the shared record and the view count so no test sees another's calls.
    void SetUp() override {
        calls.clear();
        liveViews = 0;
    }
    FakeHost host;
};

// Expected order: init with no window, all six forms made, only Form1 shown, the loop with all six
// alive and the title already set, then done once all are destroyed.
TEST_F(Program, LibraryStartsBeforeAndStopsAfterTheWindowWhichSavesFirst) {
    initResult = 1;
    FakeFrontEnd frontEnd(host);
    EXPECT_EQ(runProgram(frontEnd, host.context(), {&fakeInit, &fakeDone}), 3);
    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "init, windows: 0", "create Form1", "create OKRightDlg", "create DezaraDlg",
                  "create SheetDlg", "create SearchDlg", "create PlanDlg", "show Form1",
                  "loop, windows: 6, title: Kelm's Calc SIX.1a", "done, windows: 0"}));
    EXPECT_TRUE(std::filesystem::exists(host.settingsPath()));
}

// When init returns 0, done is never called and no error box appears.
TEST_F(Program, FailedLibraryStartIsSilentAndSkipsTheStop) {
    initResult = 0;
    FakeFrontEnd frontEnd(host);
    runProgram(frontEnd, host.context(), {&fakeInit, &fakeDone});
    EXPECT_EQ(calls.front(), "init, windows: 0");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "done, windows: 0"), 0);
    EXPECT_TRUE(host.dialogs.errors.empty());
}

// Each message gets a closing period unless it already ends in one. A thrown value that is not a
// std::exception becomes "Unknown error.". Every box carries the program caption.
TEST_F(Program, EscapingErrorEndsInTheErrorBox) {
    FakeDialogs dialogs;
    runGuarded(dialogs, [] { throw std::runtime_error("Unable to write to /tmp/x"); });
    runGuarded(dialogs, [] { throw 42; });
    runGuarded(dialogs, [] { throw std::runtime_error("Already ends."); });
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{"Unable to write to /tmp/x.",
                                                        "Unknown error.", "Already ends."}));
    EXPECT_EQ(dialogs.captions, std::vector<std::string>(3, "Kelm's Calc SIX.1a"));
}

// The throwing shell is shown in an error box, and the same window then still reacts to typing and
// a button click.
TEST_F(Program, HandlerErrorShowsTheBoxAndTheProgramGoesOn) {
    ThrowingShell shell;
    AppContext context = host.context();
    context.shell = &shell;
    FakeWindow window(context);
    window.view.click(Label13);
    EXPECT_EQ(host.dialogs.errors, std::vector<std::string>{"No handler for this link."});
    window.view.type(Times, "1h 45m 30s");
    window.view.click(button2);
    EXPECT_EQ(window.view.text(res), "788");
}

// Label13 opens a mailto: link built from kContactEmail, and Label14 opens kHomepage, in click
// order.
TEST_F(Program, AboutLinksGoToTheShell) {
    FakeWindow window(host.context());
    window.view.click(Label13);
    window.view.click(Label14);
    EXPECT_EQ(host.shell.opened,
              (std::vector<std::string>{std::string("mailto:") + kContactEmail, kHomepage}));
    EXPECT_TRUE(host.dialogs.errors.empty());
}

TEST_F(Program, TypingStartsInTheRunningTime) {
    FakeWindow window(host.context());
    EXPECT_EQ(window.view.focus(), Times);
}

// The page order is not the numeric order of the sheet names. step % 6 wraps the sixth NextPage
// back to TabSheet1, and PreviousPage from there wraps to the last page. Values such as audio and
// ComboBox1 stay untouched.
TEST_F(Program, PageKeysTurnThePagesRoundAndChangeNoValue) {
    FakeWindow window(host.context());
    FakeView& view = window.view;
    const std::vector<ControlId> pages = {TabSheet1, TabSheet2, TabSheet5,
                                          TabSheet6, TabSheet3, TabSheet4};
    for (std::size_t step = 1; step <= pages.size(); ++step) {
        view.raise({EventKind::NextPage, {}});
        EXPECT_EQ(view.currentPage(PageControl1), pages[step % pages.size()]);
    }
    view.raise({EventKind::PreviousPage, {}});
    EXPECT_EQ(view.currentPage(PageControl1), pages.back());
    EXPECT_EQ(view.text(audio), "96");
    EXPECT_EQ(view.itemIndex(ComboBox1), -1);
}

} // namespace
} // namespace kelm::test
