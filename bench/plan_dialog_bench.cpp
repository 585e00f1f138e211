// SPDX-License-Identifier: GPL-3.0-or-later
// The plan dialog of the Qt window on Qt's offscreen platform (Google
// Benchmark): from a key press in one of its fields to the dialog updated
// (a new plan, the bitrate, the line under it, the track rows, the fill
// picture) and painted whole, a key each iteration (a digit, then
// Backspace), for plans from the simplest to the largest the dialog makes.
// Wall time, as a person waits for it; the goal is one frame at 60 Hz.
//   plan_dialog_bench [benchmark options]
#include "gui/toolkit/formwindows.h"
#include "window/dialogforms.h"
#include "window/mainform.h"
#include "window/programforms.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace kelm;

class NoClipboard final : public Clipboard {
public:
    void setText(std::string_view) override {}
};
class NoShell final : public ShellOpen {
public:
    void open(std::string_view) override {}
};

// Shows the plan dialog without a modal loop and runs `whileOpen` in it.
class BenchDialogs final : public Dialogs {
public:
    void showError(std::string_view, std::string_view message) override {
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
    }
    int showModal(FormView& view) override {
        QDialog* dialog = dialogOf(view);
        dialog->show();
        QApplication::processEvents();
        if (whileOpen) {
            whileOpen(view);
        }
        dialog->hide();
        return mrCancel;
    }
    std::optional<std::filesystem::path> openFile(const std::vector<FileFilter>&,
                                                  const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<ChosenFolder> browseFolder(const FolderBrowseRequest&) override {
        return std::nullopt;
    }
    std::function<void(FormView&)> whileOpen;
};

struct Program {
    NoClipboard clipboard;
    NoShell shell;
    BenchDialogs dialogs;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelm-plan-bench";
    std::unique_ptr<MainWindow> main = std::make_unique<MainWindow>(kMainForm);
    std::unique_ptr<FormDialog> chooser = std::make_unique<FormDialog>(kChooserForm);
    std::unique_ptr<FormDialog> dezara = std::make_unique<FormDialog>(kDezaraForm);
    std::unique_ptr<FormDialog> sheet = std::make_unique<FormDialog>(kSheetForm);
    std::unique_ptr<FormDialog> search = std::make_unique<FormDialog>(kSearchForm);
    std::unique_ptr<FormDialog> plan = std::make_unique<FormDialog>(kPlanForm);
    std::unique_ptr<ProgramForms> forms;

    Program() {
        std::filesystem::create_directories(folder);
        AppContext context;
        context.places.settingsFile = folder / "KelmCalc6.ini";
        context.places.languages.listFrom = {folder};
        context.clipboard = &clipboard;
        context.shell = &shell;
        context.dialogs = &dialogs;
        forms =
            std::make_unique<ProgramForms>(FormViews{main->view(), chooser->view(), dezara->view(),
                                                     sheet->view(), search->view(), plan->view()},
                                           context);
        main->view().findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    }
    ~Program() {
        forms.reset();
        std::filesystem::remove_all(folder);
    }
};

Program* program = nullptr;

// What the user chose before typing: each set as a person sets it, with
// the event the dialog would have had.
struct Setup {
    int target = 1;
    int container = 0;
    const char* parts = "1";
    const char* field = "ReserveText"; // where the keys go
    const char* start = "";            // its text before the first key
};

void pick(FormView& view, ControlId list, int index) {
    view.setItemIndex(list, index);
    static_cast<QtFormView&>(view).raise({EventKind::Change, list});
}

void typed(FormView& view, ControlId field, const char* text) {
    view.setText(field, text);
    static_cast<QtFormView&>(view).raise({EventKind::Edit, field});
}

void key(QWidget* target, Qt::Key code, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void keyPress(benchmark::State& state, const char* times, const Setup& setup) {
    program->main->view().setText(main_controls::Times, times);
    program->dialogs.whileOpen = [&state, &setup](FormView& view) {
        using namespace plan_controls;
        pick(view, TargetList, setup.target);
        pick(view, ContainerList, setup.container);
        typed(view, Parts, setup.parts);
        const ControlId field = view.design().idAt(view.design().indexOf(setup.field));
        typed(view, field, setup.start);
        QWidget* widget = static_cast<QtFormView&>(view).widget(field);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            widget = combo->lineEdit();
        }
        widget->setFocus();
        QWidget* dialog = widget->window();
        QImage frame(dialog->size(), QImage::Format_ARGB32_Premultiplied);
        bool added = false;
        for (auto _ : state) {
            if (added) {
                key(widget, Qt::Key_Backspace, {});
            } else {
                key(widget, Qt::Key_1, QStringLiteral("1"));
            }
            added = !added;
            dialog->render(&frame);
        }
        if (view.text(VideoKbps).empty()) {
            state.SkipWithError("no plan");
        }
    };
    program->forms->form.PlanBtnClick();
}

// A typed film: one MP3 track, AVI on an 80-minute CD-R.
const Setup kAviOnCd{};
// Two DVD+Rs in Matroska.
const Setup kMatroskaOnDvds{.target = 5, .container = 2, .parts = "2"};
// The most the dialog makes: 99 parts, each a file of its own, in MP4.
const Setup kMp4In99Parts{.target = 1, .container = 3, .parts = "99"};
// A size typed in MiB, a key at a time.
const Setup kSizeInMib{.target = 10, .container = 2, .field = "Size", .start = "4480"};

BENCHMARK_CAPTURE(keyPress, avi_one_cd, "2h 05m 10s", kAviOnCd)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(keyPress, mkv_two_dvds, "2h 05m 10s", kMatroskaOnDvds)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(keyPress, mp4_99_parts, "2h 05m 10s", kMp4In99Parts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(keyPress, size_in_mib, "2h 05m 10s", kSizeInMib)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Program made;
    program = &made;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program = nullptr;
    return 0;
}
