// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program.h"

#include "core/app/places.h"
#include "platform/exepath.h"
#include "platform/vstrip.h"
#include "window/dialogforms.h"
#include "window/mainform.h"
#include "window/programforms.h"

namespace kelm {

LibraryCalls dvdLibrary() {
    return {&aspi_Init, &aspi_Done};
}

int runProgram(FrontEnd& frontEnd, const AppContext& context, const LibraryCalls& library) {
    const bool AspiReady = library.init() != 0;
    frontEnd.setApplicationTitle(kApplicationTitle);

    const FormViews views{frontEnd.createForm(kMainForm),   frontEnd.createForm(kChooserForm),
                          frontEnd.createForm(kDezaraForm), frontEnd.createForm(kSheetForm),
                          frontEnd.createForm(kSearchForm), frontEnd.createForm(kPlanForm)};
    int exitCode = 0;
    {
        const ProgramForms forms(views, context);
        frontEnd.showMain(views.main);
        // Closing the main window ends the loop; the forms' destruction at the
        // end of this block writes the settings, before the library stops.
        exitCode = frontEnd.runEventLoop();
    }
    frontEnd.destroyForm(views.plan);
    frontEnd.destroyForm(views.search);
    frontEnd.destroyForm(views.sheet);
    frontEnd.destroyForm(views.dezara);
    frontEnd.destroyForm(views.chooser);
    frontEnd.destroyForm(views.main);
    if (AspiReady) {
        library.done();
    }
    return exitCode;
}

int runOnHost(FrontEnd& frontEnd, Clipboard& clipboard, ShellOpen& shell, Dialogs& dialogs) {
    const std::unique_ptr<Registry> registry = makeHostRegistry();
    const std::unique_ptr<DriveList> drives = makeHostDriveList();
    AppContext context;
    context.places = hostProgramPlaces();
    context.homeDir = homeFolder();
    context.clipboard = &clipboard;
    context.registry = registry.get();
    context.drives = drives.get();
    context.shell = &shell;
    context.dialogs = &dialogs;
    return runProgram(frontEnd, context, dvdLibrary());
}

} // namespace kelm
