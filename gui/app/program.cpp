// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/program.h"

#include "core/app/errormessage.h"
#include "gui/app/tform1.h"
#include "gui/calc/tdezaradlg.h"
#include "gui/dvd/tokrightdlg.h"

#include <QApplication>

#include <memory>

namespace kelm {

int runProgram(const AppContext& context, const LibraryCalls& library,
               const std::function<int()>& eventLoop) {
    const bool AspiReady = library.init() != 0;
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));

    int exitCode = 0;
    {
        auto Form1 = std::make_unique<TForm1>(context);
        auto OKRightDlg = std::make_unique<TOKRightDlg>();
        auto DezaraDlg = std::make_unique<TDezaraDlg>(*context.modal);
        Form1->attachOKRightDlg(OKRightDlg.get());
        Form1->attachDezaraDlg(DezaraDlg.get());
        Form1->show();
        Form1->activateWindow(); // its first activation may offer the directory chooser
        // Closing the main window ends the loop; its destruction below writes
        // the settings before the library stops.
        exitCode = eventLoop();
        Form1.reset();
    }
    if (AspiReady) {
        library.done();
    }
    return exitCode;
}

} // namespace kelm
