// SPDX-License-Identifier: GPL-3.0-or-later
// Interface languages applied to a form: the captions a language file gives
// to the form's translatable controls, which its table marks.
#pragma once

#include "window/view.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace kelm {

// The names of the controls of `form` whose captions a language may replace.
std::vector<std::string_view> translatableNames(const FormDesign& form);

// Sets the non-empty captions `file` gives to the translatable controls of
// `view`; a missing file or key changes nothing.
void applyLanguageFile(FormView& view, const std::filesystem::path& file);

// Sets the design's captions of the translatable controls of `view`.
void applyBuiltInCaptions(FormView& view);

} // namespace kelm
