// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt window tests share: the real Qt windows of the program on fake
// host services, controls found by their names, and typing and pressing keys
// as a person does. A dialog is shown without a modal loop and handed to the
// next scripted answer, which closes it the way a user would (a key, a
// button, the close box); an unscripted dialog fails the test at once.
#pragma once

#include "gui/toolkit/formwindows.h"
#include "platform/encoding.h"
#include "platform/pathtext.h"
#include "tests/support/fakeservices.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testhost.h"
#include "window/dialogforms.h"
#include "window/mainform.h"
#include "window/programforms.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace kelm::test {

class QtFakeDialogs final : public Dialogs {
public:
    using Answer = std::function<void(QDialog&)>;
    using Path = std::optional<std::filesystem::path>; // nullopt: Cancel

    void showError(std::string_view caption, std::string_view message) override {
        captions << QString::fromUtf8(caption.data(), qsizetype(caption.size()));
        errors << QString::fromUtf8(message.data(), qsizetype(message.size()));
    }
    Path openFile(const std::vector<FileFilter>&, const std::filesystem::path&) override {
        dialogs << QStringLiteral("open");
        return next(fileAnswers, "unscripted open-file dialog");
    }
    std::optional<ChosenFolder> browseFolder(const FolderBrowseRequest& request) override {
        dialogs << QStringLiteral("folder: ") + QString::fromStdString(request.title);
        if (folderAnswers.empty()) {
            QTest::qFail("unscripted folder dialog", __FILE__, __LINE__);
            return std::nullopt;
        }
        auto answer = folderAnswers.front();
        folderAnswers.pop_front();
        return answer;
    }
    int showModal(FormView& view) override {
        QDialog& dialog = *dialogOf(view);
        dialogs << dialog.windowTitle();
        if (answers.empty()) {
            QTest::qFail("unscripted modal dialog", __FILE__, __LINE__);
            return mrCancel;
        }
        const Answer answer = std::move(answers.front());
        answers.pop_front();
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog)) {
            dialog.activateWindow();
        }
        answer(dialog);
        if (dialog.isVisible()) {
            QTest::qFail("the scripted answer left the dialog open", __FILE__, __LINE__);
            dialog.hide();
        }
        return dialog.result() == QDialog::Accepted ? mrOk : mrCancel;
    }

    QStringList captions;
    QStringList errors;
    QStringList dialogs; // what was shown
    std::deque<Answer> answers;
    std::deque<Path> fileAnswers;
    std::deque<std::optional<ChosenFolder>> folderAnswers;

private:
    static Path next(std::deque<Path>& answers, const char* unscripted) {
        if (answers.empty()) {
            QTest::qFail(unscripted, __FILE__, __LINE__);
            return std::nullopt;
        }
        Path answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A name's bytes as the window shows them.
inline QString shown(const std::string& bytes) {
    return QString::fromStdString(displayName(bytes));
}

// The Qt window's host: temporary folders and fakes.
using QtHost = TestHost<FakeClipboard, QtFakeDialogs>;

// The real Qt windows: the main window and its dialogs, as at start-up, with
// the timer stopped (tests tick it by hand).
struct QtWindow {
    std::unique_ptr<MainWindow> main = std::make_unique<MainWindow>(kMainForm);
    std::unique_ptr<FormDialog> chooserDialog = std::make_unique<FormDialog>(kChooserForm);
    std::unique_ptr<FormDialog> dezaraDialog = std::make_unique<FormDialog>(kDezaraForm);
    std::unique_ptr<FormDialog> sheetDialog = std::make_unique<FormDialog>(kSheetForm);
    std::unique_ptr<FormDialog> searchDialog = std::make_unique<FormDialog>(kSearchForm);
    std::unique_ptr<FormDialog> planDialog = std::make_unique<FormDialog>(kPlanForm);
    std::unique_ptr<ProgramForms> forms;

    explicit QtWindow(const AppContext& context)
        : forms(std::make_unique<ProgramForms>(FormViews{main->view(), chooserDialog->view(),
                                                         dezaraDialog->view(), sheetDialog->view(),
                                                         searchDialog->view(), planDialog->view()},
                                               context)) {
        if (auto* timer = main->view().findChild<QTimer*>(QStringLiteral("Timer1"))) {
            timer->stop();
        }
    }
    ~QtWindow() { forms.reset(); } // the settings are saved
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;
};

// The control of that name below `root` (a dialog's controls made first,
// as they are when it is used); the test stops when there is none.
template <typename T = QWidget> T* control(const QObject* root, const char* name) {
    if (const auto* dialog = qobject_cast<const FormDialog*>(root)) {
        const_cast<FormDialog*>(dialog)->view().ready();
    }
    T* widget = root->findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no control %s", name);
    }
    return widget;
}

inline QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

// Where keys typed into a field go: an edit, or an editable list's edit.
inline QWidget* typingTarget(QWidget* field) {
    if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr && combo->lineEdit()) {
        return combo->lineEdit();
    }
    return field;
}

// Brings the page that holds `control` to the front, as a person must before
// using it.
inline void showPageOf(QWidget* control) {
    QWidget* page = control;
    while (page->parentWidget() != nullptr &&
           qobject_cast<QStackedWidget*>(page->parentWidget()) == nullptr) {
        page = page->parentWidget();
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            tabs->setCurrentWidget(page); // the tab too, not only the page
        } else {
            stack->setCurrentWidget(page);
        }
    }
}

// Replaces a field's text by typing, as a person does: on its page, into the
// field with the focus, all of its text selected first, key by key.
inline void typeInto(QWidget* field, const QString& text) {
    showPageOf(field);
    QWidget* target = typingTarget(field);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(target, Qt::Key_Delete);
    } else {
        QTest::keyClicks(target, text);
    }
}

// Types, then leaves the field with Tab as a person moves on.
inline void typeAndLeave(QWidget* field, const QString& text) {
    typeInto(field, text);
    QTest::keyClick(typingTarget(field), Qt::Key_Tab);
}

// Moves a drop-down list to item `index` with the arrow keys, the list
// having the focus, as a person picks an item; its change handlers run.
inline void pickWithKeys(QComboBox* list, int index) {
    QVERIFY(index >= 0 && index < list->count());
    list->setFocus(Qt::TabFocusReason);
    while (list->currentIndex() < index) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    while (list->currentIndex() > index) {
        QTest::keyClick(list, Qt::Key_Up);
    }
}

// The base of the window tests: each test function gets a fresh host of
// fakes and a main window built on it, closed (its settings saved) after it.
class QtWindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<QtHost> host;
    std::unique_ptr<QtWindow> window;

    QWidget* main() const { return window->main.get(); }
    template <typename T = QWidget> T* the(const char* name) const {
        return control<T>(main(), name);
    }
    void startWith(const std::string& settings) {
        window.reset();
        writeFile(host->settingsPath(), "[Settings]\r\n" + settings);
        window = std::make_unique<QtWindow>(host->context());
    }
    // Shown and active, as the user meets it.
    void showActive() {
        main()->show();
        QVERIFY(QTest::qWaitForWindowActive(main()));
    }

protected slots:
    void init() {
        host = std::make_unique<QtHost>();
        window = std::make_unique<QtWindow>(host->context());
    }
    void cleanup() {
        window.reset();
        host.reset();
    }
};

} // namespace kelm::test
