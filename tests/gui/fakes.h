// Fakes for every host service the window uses, and a helper that builds a
// main window on them with its timer stopped (tests tick it by hand).
#pragma once

#include "gui/app/appcontext.h"
#include "gui/app/tform1.h"
#include "gui/calc/tdezaradlg.h"
#include "gui/dvd/tokrightdlg.h"

#include <QDialog>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelm::test {

class FakeClipboard final : public Clipboard {
public:
    void setText(const QString& value) override {
        if (fail) {
            throw std::runtime_error("Cannot open clipboard");
        }
        text = value;
        ++sets;
    }
    QString text = QStringLiteral("(untouched)");
    int sets = 0;
    bool fail = false;
};

// An in-memory registry: only the listed keys exist; writes to a refused
// value fail. Every write and every open key is recorded.
class FakeRegistry final : public Registry {
public:
    struct Write {
        std::string key;
        std::string name;
        std::uint32_t value;
        bool operator==(const Write&) const = default;
    };

    std::unique_ptr<RegistryKey> openUserKey(const std::string& path) override {
        if (existing.count(path) == 0) {
            return nullptr;
        }
        ++openKeys;
        return std::make_unique<Key>(*this, path);
    }

    std::set<std::string> existing;
    std::set<std::string> refused; // value names whose writes fail
    std::vector<Write> writes;
    int openKeys = 0; // keys opened and not yet closed

private:
    class Key final : public RegistryKey {
    public:
        Key(FakeRegistry& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
        ~Key() override { --owner_.openKeys; }
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;
        void writeDword(const std::string& name, std::uint32_t value) override {
            if (owner_.refused.count(name) != 0) {
                throw RegistryError("Failed to set data for '" + name + "'");
            }
            owner_.writes.push_back({path_, name, value});
        }

    private:
        FakeRegistry& owner_;
        std::string path_;
    };
};

class FakeShellOpen final : public ShellOpen {
public:
    void open(const QString& target) override { opened << target; }
    QStringList opened;
};

// Records what would have been shown; nothing modal ever opens. A dialog is
// shown without a modal loop and handed to the next scripted answer, which
// closes it the way a user would (a button, Esc, the close box); an
// unscripted dialog fails the running test at once.
class FakeModal final : public ModalInteraction {
public:
    using Answer = std::function<void(QDialog&)>;

    void showError(const QString& caption, const QString& message) override {
        captions << caption;
        errors << message;
    }

    int execDialog(QDialog& dialog) override {
        dialogs << dialog.windowTitle();
        if (answers.empty()) {
            QTest::qFail("unscripted modal dialog", __FILE__, __LINE__);
            return QDialog::Rejected;
        }
        const Answer answer = std::move(answers.front());
        answers.pop_front();
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        answer(dialog);
        if (dialog.isVisible()) {
            QTest::qFail("the scripted answer left the dialog open", __FILE__, __LINE__);
            dialog.hide();
        }
        return dialog.result();
    }

    std::optional<QString> openFileName(const QString& filterName,
                                        const QString& pattern) override {
        dialogs << QStringLiteral("open: %1 (%2)").arg(filterName, pattern);
        return nextPath(fileAnswers, "unscripted open-file dialog");
    }

    std::optional<QString> browseFolder(const FolderBrowseRequest& request) override {
        dialogs << QStringLiteral("folder: ") + request.title;
        folderRequests.push_back(request);
        return nextPath(folderAnswers, "unscripted folder dialog");
    }

    QStringList captions;
    QStringList errors;
    QStringList dialogs; // titles of the dialogs shown
    std::deque<Answer> answers;
    std::deque<QString> fileAnswers;   // a null text: Cancel
    std::deque<QString> folderAnswers; // a null text: Cancel
    std::vector<FolderBrowseRequest> folderRequests;

private:
    // The next scripted path; a null text answers Cancel.
    static std::optional<QString> nextPath(std::deque<QString>& answers, const char* unscripted) {
        if (answers.empty()) {
            QTest::qFail(unscripted, __FILE__, __LINE__);
            return std::nullopt;
        }
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isNull()) {
            return std::nullopt;
        }
        return answer;
    }
};

class FakeDrives final : public DriveList {
public:
    std::vector<std::string> cdromDrives() override { return drives; }
    std::vector<std::string> drives;
};

// Each host has its own executable folder (settings and language files),
// current folder (language list) and home folder.
struct FakeHost {
    QTemporaryDir exeDir;
    QTemporaryDir currentDir;
    QTemporaryDir homeDir;
    FakeClipboard clipboard;
    FakeRegistry registry;
    FakeShellOpen shell;
    FakeModal modal;
    FakeDrives drives;

    AppContext context() {
        AppContext c;
        c.exeDir = exeDir.path() + QLatin1Char('/');
        c.currentDir = currentDir.path();
        c.homeDir = homeDir.path();
        c.clipboard = &clipboard;
        c.registry = &registry;
        c.shell = &shell;
        c.drives = &drives;
        c.modal = &modal;
        return c;
    }

    // The main window with its dialogs attached, as at start-up.
    std::unique_ptr<TForm1> makeForm() {
        auto form = std::make_unique<TForm1>(context());
        form->Timer1->stop();
        okRightDlg = std::make_unique<TOKRightDlg>();
        dezaraDlg = std::make_unique<TDezaraDlg>(modal);
        form->attachOKRightDlg(okRightDlg.get());
        form->attachDezaraDlg(dezaraDlg.get());
        return form;
    }

    std::unique_ptr<TOKRightDlg> okRightDlg;
    std::unique_ptr<TDezaraDlg> dezaraDlg;

    QString settingsPath() const { return exeDir.path() + QStringLiteral("/KelmCalc6.ini"); }
};

// Writes `bytes` to a file and returns its path.
inline QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(bytes);
    return path;
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline const std::string kXvidKey = "Software\\GNU\\XviD";
inline const std::string kDivxKey = "Software\\DivXNetworks\\DivX4Windows";

} // namespace kelm::test
