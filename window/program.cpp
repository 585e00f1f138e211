// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program.h"

#include "core/app/places.h"
#include "platform/exepath.h"
#include "platform/vstrip.h"
#include "window/calc/sheetdlg.h"
#include "window/calc/tdezaradlg.h"
#include "window/dialogforms.h"
#include "window/dvd/tokrightdlg.h"
#include "window/mainform.h"
#include "window/tform1.h"

namespace kelm {

LibraryCalls dvdLibrary() {
    return {&aspi_Init, &aspi_Done};
}

int runProgram(FrontEnd& frontEnd, const AppContext& context, const LibraryCalls& library) {
    const bool AspiReady = library.init() != 0;
    frontEnd.setApplicationTitle(kApplicationTitle);

    FormView& mainView = frontEnd.createForm(kMainForm);
    FormView* chooserView = nullptr;
    FormView* dezaraView = nullptr;
    FormView* sheetView = nullptr;
    int exitCode = 0;
    {
        TForm1 Form1(mainView, context);
        chooserView = &frontEnd.createForm(kChooserForm);
        TOKRightDlg OKRightDlg(*chooserView, *context.dialogs);
        dezaraView = &frontEnd.createForm(kDezaraForm);
        TDezaraDlg DezaraDlg(*dezaraView, *context.dialogs);
        sheetView = &frontEnd.createForm(kSheetForm);
        SheetDlg sheet(*sheetView, *context.dialogs, *context.clipboard);
        Form1.attachOKRightDlg(&OKRightDlg);
        Form1.attachDezaraDlg(&DezaraDlg);
        Form1.attachSheetDlg(&sheet);

        frontEnd.showMain(mainView);
        // Closing the main window ends the loop; its destruction at the end of
        // this block writes the settings, before the library stops.
        exitCode = frontEnd.runEventLoop();
    }
    frontEnd.destroyForm(*sheetView);
    frontEnd.destroyForm(*dezaraView);
    frontEnd.destroyForm(*chooserView);
    frontEnd.destroyForm(mainView);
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
