// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/app/settingsbinding.h"

#include "window/dialogforms.h"
#include "window/mainform.h"

#include <algorithm>

namespace kelm {

namespace {

// The two values of the table that no control holds.
constexpr std::string_view kStartFolder = "StartFolder";
// Both names are checked before any form lookup, since neither is a control in a form.
constexpr std::string_view kLanguages = "Languages";
using namespace main_controls;

// Any form name other than the plan's maps to the main form; the static_assert below rejects rows
// naming any other form.
constexpr const FormDesign& designOf(const SettingKey& row) {
    return row.form == kPlanFormName ? kPlanForm : kMainForm;
}

// Every row of the settings table names a control of its form (or one of
// the two values above), and its form is one of the two: a misspelt name
// does not build.
static_assert(std::all_of(kSettingKeys.begin(), kSettingKeys.end(), [](const SettingKey& row) {
    // Evaluated at compile time over the whole table, so designOf, has and the table must all be
    // usable in constant expressions.
    return (row.form == kMainFormName || row.form == kPlanFormName) &&
           designOf(row).name == row.form &&
           (row.control == kStartFolder || row.control == kLanguages ||
            designOf(row).has(row.control));
}));

// Null when `home` lacks that form; both callers then skip the row.
FormView* viewOf(const SettingsHome& home, const SettingKey& row) {
    return row.form == kPlanFormName ? home.plan : home.view;
}

// Only for rows naming a real control; the two special names have no row in a form.
ControlId controlOf(const SettingKey& row) {
    const FormDesign& form = designOf(row);
    return form.idAt(form.indexOf(row.control));
}

} // namespace

void applySettings(const SettingsHome& home, const Settings& settings) {
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const SettingKey& row = kSettingKeys[i];
        const SettingValue& value = settings.values[i];
        FormView* view = viewOf(home, row);
        // The language key is skipped because the language steps read it from the settings
        // themselves.
        if (view == nullptr || row.control == kLanguages) {
            continue; // the language steps read it
        }
        if (row.control == kStartFolder) {
            // The value must hold the alternative the row implies; std::get throws
            // std::bad_variant_access otherwise, here and in each case below.
            home.setStartFolder(std::get<std::string>(value));
            continue;
        }
        const ControlId control = controlOf(row);
        switch (row.kind) {
        case SettingKind::Text:
        case SettingKind::Bytes:
            view->setText(control, std::get<std::string>(value));
            break;
        case SettingKind::ItemIndex: {
            // An index outside the list leaves nothing selected; setting it
            // raises no change handler, which runs on the user's changes only.
            const std::int32_t index = std::get<std::int32_t>(value);
            const auto count = static_cast<std::int32_t>(view->items(control).size());
            // A saved index of 5 in a list of 3 items becomes -1.
            view->setItemIndex(control, index >= 0 && index < count ? index : -1);
            break;
        }
        case SettingKind::Boolean:
            view->setChecked(control, std::get<bool>(value));
            break;
        }
    }
    if (home.view == nullptr) {
        return;
    }
    FormView& view = *home.view;
    const auto drives = static_cast<int>(view.items(SelDrives).size());
    // Only as many items as both the list and the saved checks have: 4 drives and 2 saved checks
    // set the first two and leave the others alone.
    for (int i = 0; i < drives && static_cast<std::size_t>(i) < settings.driveChecks.size(); ++i) {
        view.setItemChecked(SelDrives, i, settings.driveChecks[static_cast<std::size_t>(i)]);
    }
}

Settings collectSettings(const SettingsHome& home, const Settings& before) {
    // Starting from `before` lets rows of a form `home` lacks keep both their old value and their
    // hasValue.
    Settings settings = before;
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const SettingKey& row = kSettingKeys[i];
        SettingValue& value = settings.values[i];
        const FormView* view = viewOf(home, row);
        if (view == nullptr) {
            continue;
        }
        settings.hasValue[i] = true;
        if (row.control == kStartFolder) {
            value = home.startFolder();
            continue;
        }
        if (row.control == kLanguages) {
            const std::optional<std::string> language = home.selectedLanguage();
            value = language.value_or(std::string());
            // No language selected stores an empty string but marks it as having no value, so
            // nothing is saved for it.
            settings.hasValue[i] = language.has_value();
            continue;
        }
        const ControlId control = controlOf(row);
        switch (row.kind) {
        case SettingKind::Text:
        case SettingKind::Bytes:
            value = view->text(control);
            break;
        case SettingKind::ItemIndex:
            // Stored as shown, -1 included; applySettings turns any out-of-range index back into
            // no selection.
            value = static_cast<std::int32_t>(view->itemIndex(control));
            break;
        case SettingKind::Boolean:
            value = view->checked(control);
            break;
        }
    }
    if (home.view != nullptr) {
        const FormView& view = *home.view;
        const auto drives = static_cast<int>(view.items(SelDrives).size());
        // Replaced whole, one entry per drive listed now; without the main window the old checks
        // stay.
        settings.driveChecks.clear();
        for (int i = 0; i < drives; ++i) {
            settings.driveChecks.push_back(view.itemChecked(SelDrives, i));
        }
    }
    return settings;
}

} // namespace kelm
