// The real host services: Qt's clipboard, desktop services and message box.
#pragma once

#include "gui/app/services.h"

#include <QWidget>

namespace kelm {

class QtClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
};

class QtShellOpen final : public ShellOpen {
public:
    void open(const QString& target) override;
};

class QtModalInteraction final : public ModalInteraction {
public:
    void showError(const QString& caption, const QString& message) override;
    int execDialog(QDialog& dialog) override;
    std::optional<QString> openFileName(const QString& filterName, const QString& pattern) override;
    std::optional<QString> browseFolder(const FolderBrowseRequest& request) override;
};

} // namespace kelm
