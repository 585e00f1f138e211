// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/app/captions.h"

#include "core/app/languages.h"

namespace kelm {

// Each name is a view into the matching control's name in `form`, so the list stays usable only
// while that design lives; the order is the table's row order.
std::vector<std::string_view> translatableNames(const FormDesign& form) {
    std::vector<std::string_view> names;
    for (const ControlDesign& control : form.controls) {
        if (control.translatable) {
            names.push_back(control.name);
        }
    }
    return names;
}

void applyLanguageFile(FormView& view, const std::filesystem::path& file) {
    // One reading of the file for all the captions.
    const IniFile language(file);
    const FormDesign& form = view.design();
    // Each caption the file gives is matched back to its control by looking up the name's row in
    // the form and turning that row into an id; names the file leaves out are not returned and
    // keep their caption.
    for (const auto& [name, caption] : readCaptions(language, translatableNames(form))) {
        view.setText(form.idAt(form.indexOf(name)), caption);
    }
}

void applyBuiltInCaptions(FormView& view) {
    const FormDesign& form = view.design();
    // Walking by row index keeps idAt(i) and controls[i] on the same row; controls not marked
    // translatable keep whatever caption they show now.
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        if (form.controls[i].translatable) {
            view.setText(form.idAt(i), form.controls[i].caption);
        }
    }
}

} // namespace kelm
