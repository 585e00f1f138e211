// SPDX-License-Identifier: GPL-3.0-or-later
// Fakes for every host service the window uses, and a host of temporary
// folders to build a main window on, with its timer stopped (tests tick it
// by hand). The folders' own names are not valid UTF-8, as old archives have.
#pragma once

#include "gui/app/appcontext.h"
#include "gui/app/tform1.h"
#include "gui/calc/tdezaradlg.h"
#include "gui/dvd/tokrightdlg.h"
#include "platform/pathtext.h"
#include "tests/support/tempfolder.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
// closes it the way a user would (a key, a button, the close box); an
// unscripted dialog fails the running test at once.
class FakeModal final : public ModalInteraction {
public:
    using Answer = std::function<void(QDialog&)>;
    using Path = std::optional<std::filesystem::path>; // nullopt: Cancel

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
        if (!QTest::qWaitForWindowActive(&dialog)) {
            dialog.activateWindow();
        }
        answer(dialog);
        if (dialog.isVisible()) {
            QTest::qFail("the scripted answer left the dialog open", __FILE__, __LINE__);
            dialog.hide();
        }
        return dialog.result();
    }

    Path openFile(const std::vector<FileFilter>& filters,
                  const std::filesystem::path& folder) override {
        QStringList shown;
        for (const FileFilter& f : filters) {
            shown << QStringLiteral("%1 (%2)").arg(f.name, f.pattern);
        }
        dialogs << QStringLiteral("open: ") + shown.join(QStringLiteral(", "));
        openFolders.push_back(folder);
        return next(fileAnswers, "unscripted open-file dialog");
    }

    Path browseFolder(const FolderBrowseRequest& request) override {
        dialogs << QStringLiteral("folder: ") + request.title;
        folderRequests.push_back(request);
        return next(folderAnswers, "unscripted folder dialog");
    }

    QStringList captions;
    QStringList errors;
    QStringList dialogs; // titles of the dialogs shown
    std::deque<Answer> answers;
    std::deque<Path> fileAnswers;
    std::deque<Path> folderAnswers;
    std::vector<std::filesystem::path> openFolders; // where each open-file dialog opened
    std::vector<FolderBrowseRequest> folderRequests;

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

class FakeDrives final : public DriveList {
public:
    std::vector<std::string> cdromDrives() override { return drives; }
    std::vector<std::string> drives;
};

// Each host has its own executable folder (settings and language files),
// current folder (language list) and home folder, all below a folder whose
// name is not UTF-8 (on Windows: accented and Cyrillic letters).
struct FakeHost {
    QTemporaryDir temp;
    std::filesystem::path root = pathFromDialogText(temp.path()) / oddFolderName();
    std::filesystem::path exeDir = made(root / "prog");
    std::filesystem::path currentDir = made(root / "cwd");
    std::filesystem::path homeDir = made(root / "home");
    FakeClipboard clipboard;
    FakeRegistry registry;
    FakeShellOpen shell;
    FakeModal modal;
    FakeDrives drives;

    AppContext context() {
        AppContext c;
        c.places = programPlaces(exeDir, currentDir, {pathToBytes(homeDir), {}, {}});
        c.homeDir = homeDir;
        c.clipboard = &clipboard;
        c.registry = &registry;
        c.shell = &shell;
        c.drives = &drives;
        c.modal = &modal;
        return c;
    }

    // The main window with its dialogs attached, as at start-up.
    std::unique_ptr<TForm1> makeForm() { return makeForm(context()); }
    std::unique_ptr<TForm1> makeForm(const AppContext& c) {
        auto form = std::make_unique<TForm1>(c);
        form->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        okRightDlg = std::make_unique<TOKRightDlg>();
        dezaraDlg = std::make_unique<TDezaraDlg>(modal);
        form->attachOKRightDlg(okRightDlg.get());
        form->attachDezaraDlg(dezaraDlg.get());
        return form;
    }

    std::unique_ptr<TOKRightDlg> okRightDlg;
    std::unique_ptr<TDezaraDlg> dezaraDlg;

    FakeHost() = default;
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;
    // Qt's own removal decodes names, so it cannot remove one that is not
    // UTF-8: the folders go by their bytes first.
    ~FakeHost() { test::removeTestTree(root); }

    std::filesystem::path settingsPath() const { return exeDir / "KelmCalc6.ini"; }

    static std::filesystem::path made(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }
    static std::filesystem::path pathFromDialogText(const QString& text) {
#ifdef _WIN32
        return std::filesystem::path(text.toStdWString());
#else
        return std::filesystem::path(text.toStdString());
#endif
    }
};

// Writes `bytes` to a file (making its folder) and returns its path.
inline std::filesystem::path writeFile(const std::filesystem::path& path,
                                       const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const std::string kXvidKey = "Software\\GNU\\XviD";
inline const std::string kDivxKey = "Software\\DivXNetworks\\DivX4Windows";

} // namespace kelm::test
