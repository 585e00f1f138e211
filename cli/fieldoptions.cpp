// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

namespace kelm::cli {

void addFieldOptions(CLI::App* command, std::span<const FieldOption> options) {
    for (const FieldOption& o : options) {
        command->add_option(o.option, *o.value, o.help)->capture_default_str();
    }
}

std::string optionForField(std::span<const FieldOption> options, const std::string& field) {
    for (const FieldOption& o : options) {
        if (field == o.field) {
            return o.option;
        }
    }
    return field;
}

} // namespace kelm::cli
