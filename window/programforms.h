// SPDX-License-Identifier: GPL-3.0-or-later
// The program's forms on their views, made in the start-up order: the
// progress of a long DVD search (the main window's creation steps may show
// it), the main window (its creation steps run), then the directory chooser,
// the Dezara options dialog, the calculation sheet and the plan, each
// attached to the main window. They go in the reverse order: the main
// window's destruction writes the settings.
#pragma once

#include "window/appcontext.h"
#include "window/calc/plandlg.h"
#include "window/calc/sheetdlg.h"
#include "window/calc/tdezaradlg.h"
#include "window/dvd/searchdlg.h"
#include "window/dvd/tokrightdlg.h"
#include "window/tform1.h"

namespace kelm {

struct FormViews {
    FormView& main;
    FormView& chooser;
    FormView& dezara;
    FormView& sheet;
    FormView& search;
    FormView& plan;
};

struct ProgramForms {
    ProgramForms(const FormViews& views, const AppContext& context)
        : search(views.search, *context.dialogs, context.searchDlgDelay),
          form(views.main, context, &search), chooser(views.chooser, *context.dialogs),
          dezara(views.dezara, *context.dialogs),
          sheet(views.sheet, *context.dialogs, *context.clipboard),
          plan(views.plan, *context.dialogs, *context.clipboard) {
        form.attachOKRightDlg(&chooser);
        form.attachDezaraDlg(&dezara);
        form.attachSheetDlg(&sheet);
        form.attachPlanDlg(&plan);
    }
    ProgramForms(const ProgramForms&) = delete;
    ProgramForms& operator=(const ProgramForms&) = delete;

    SearchDlg search;
    TForm1 form;
    TOKRightDlg chooser;
    TDezaraDlg dezara;
    SheetDlg sheet;
    PlanDlg plan;
};

} // namespace kelm
