// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: finding controls by their names, typing and
// pressing keys as a person does, the test discs, and a base whose every
// test gets a fresh host and main window.
#pragma once

#include "fakes.h"

#include "platform/encoding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QStackedWidget>
#include <QTest>

#include <filesystem>
#include <string>

namespace kelm::test {

// A name's bytes as the window shows them.
inline QString shown(const std::string& bytes) {
    return QString::fromStdString(displayName(bytes));
}

// The control of that name below `root`; the test stops when there is none.
template <typename T = QWidget> T* control(const QObject* root, const char* name) {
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
        stack->setCurrentWidget(page);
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

// Clicks a check box on its box, where a person clicks it.
inline void clickCheckBox(QWidget* box) {
    showPageOf(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// A test disc's title files copied into `folder`; returns the folder's
// bytes with a closing separator.
inline std::string putDisc(const std::filesystem::path& folder, const char* disc) {
    std::filesystem::create_directories(folder);
    const auto source =
        std::filesystem::path(KELM_SOURCE_DIR) / "tests/data/dvd" / disc / "VIDEO_TS";
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return withSeparator(pathToBytes(folder));
}

// The base of the window tests: each test function gets a fresh host of
// fakes and a main window built on it, destroyed (and its settings saved)
// after it.
class FormTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<TForm1> form;

    template <typename T = QWidget> T* the(const char* name) const {
        return control<T>(form.get(), name);
    }
    // Starts the window over with this settings file.
    void startWith(const std::string& settings) {
        form.reset();
        writeFile(host->settingsPath(), "[Settings]\r\n" + settings);
        form = host->makeForm();
    }
    // Shown and active, as the user meets it.
    void showActive() {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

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
