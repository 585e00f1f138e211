// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/settingsglue.h"

#include "gui/app/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <stdexcept>

namespace kelm {

namespace {

void setText(QWidget* control, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEditText(value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value);
    }
}

std::string controlText(const QWidget* control) {
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        return textOf(combo);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text().toStdString();
    }
    return {};
}

QListWidget* driveList(const SettingsHome& home) {
    return findControl<QListWidget>(home.window, "SelDrives");
}

} // namespace

void applySettings(const SettingsHome& home, const Settings& settings) {
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const SettingKey& row = kSettingKeys[i];
        const SettingValue& value = settings.values[i];
        if (row.control == "StartFolder") {
            home.setStartFolder(std::get<std::string>(value));
            continue;
        }
        if (row.control == "Languages") {
            continue; // the language steps read it
        }
        QWidget* control = findControl(home.window, row.control);
        switch (row.kind) {
        case SettingKind::Text:
        case SettingKind::Bytes:
            setText(control, std::get<std::string>(value));
            break;
        case SettingKind::ItemIndex: {
            // An index outside the list leaves nothing selected; setting it
            // raises no change handler, which runs on the user's changes only.
            auto* combo = qobject_cast<QComboBox*>(control);
            const std::int32_t index = std::get<std::int32_t>(value);
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
            break;
        }
        case SettingKind::Boolean:
            qobject_cast<QCheckBox*>(control)->setChecked(std::get<bool>(value));
            break;
        }
    }
    QListWidget* drives = driveList(home);
    for (int i = 0;
         i < drives->count() && static_cast<std::size_t>(i) < settings.driveChecks.size(); ++i) {
        drives->item(i)->setCheckState(
            settings.driveChecks[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
}

Settings collectSettings(const SettingsHome& home) {
    Settings settings;
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const SettingKey& row = kSettingKeys[i];
        SettingValue& value = settings.values[i];
        if (row.control == "StartFolder") {
            value = home.startFolder();
            continue;
        }
        if (row.control == "Languages") {
            value = home.selectedLanguage().value_or(std::string());
            continue;
        }
        const QWidget* control = findControl(home.window, row.control);
        switch (row.kind) {
        case SettingKind::Text:
        case SettingKind::Bytes:
            value = controlText(control);
            break;
        case SettingKind::ItemIndex:
            value =
                static_cast<std::int32_t>(qobject_cast<const QComboBox*>(control)->currentIndex());
            break;
        case SettingKind::Boolean:
            value = qobject_cast<const QCheckBox*>(control)->isChecked();
            break;
        }
    }
    const QListWidget* drives = driveList(home);
    for (int i = 0; i < drives->count(); ++i) {
        settings.driveChecks.push_back(drives->item(i)->checkState() == Qt::Checked);
    }
    return settings;
}

} // namespace kelm
