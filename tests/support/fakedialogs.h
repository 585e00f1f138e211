// SPDX-License-Identifier: GPL-3.0-or-later
// The fake of every modal interaction: nothing modal ever opens. A dialog is
// handed to the next scripted answer, which acts on the fake view as the
// user would; an unscripted dialog fails the test at once.
#pragma once

#include "tests/support/fakeview.h"
#include "window/host.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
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

    // An answer that returns mrNone has ended the dialog with the user's
    // keys or clicks: the result is the one the dialog ended with.
    int showModal(FormView& dialog) override {
        shownDialogs.emplace_back(dialog.design().caption);
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted dialog " << dialog.design().caption;
            return mrCancel;
        }
        const Answer answer = std::move(answers.front());
        answers.pop_front();
        auto& view = static_cast<FakeView&>(dialog);
        view.modalResult = mrNone;
        const int result = answer(view);
        if (result != mrNone) {
            return result;
        }
        EXPECT_NE(view.modalResult, mrNone) << dialog.design().caption << " was left open";
        return view.modalResult == mrOk ? mrOk : mrCancel;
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

} // namespace kelm::test
