/*
 * Builds the Options page's controls on `page` at fixed design positions and returns pointers to
 * them, with the page itself as TabSheet6. The page owns the controls; the struct only refers to
 * them. Every check box starts checked and the depth list starts at its first item.
 */
#include "gui/app/optionspage.h"

#include "gui/app/controls.h"

namespace kelm {

OptionsPage buildOptionsPage(QWidget* page) {
    OptionsPage p;
    p.TabSheet6 = page;
    p.AutoCalc = makeCheck(page, "AutoCalc", QStringLiteral("Calculate bitrate automatically "),
                           true, 8, 40, 353, 17);
    p.AutoInsert =
        makeCheck(page, "AutoInsert",
                  QStringLiteral("Insert calculated bitrate into compressor window automatically"),
                  true, 8, 72, 353, 17);
    p.AutoDVD = makeCheck(page, "AutoDVD", QStringLiteral("Detect for DVD in drive automatically"),
                          true, 8, 104, 353, 17);

    p.SelDrives = new QListWidget(page);
    p.SelDrives->setObjectName(QStringLiteral("SelDrives"));
    p.SelDrives->setGeometry(216, 120, 145, 97);

    p.AutoDir = makeCheck(
        page, "AutoDir",
        QStringLiteral("Detect saved DVD into this directory and subdirectories on autostart"),
        true, 8, 232, 353, 17);
    p.SelDirBtn =
        makeButton(page, "SelDirBtn", QStringLiteral("Starting Directory"), 8, 256, 137, 25);
    p.Label32 =
        makeLabel(page, "Label32", QStringLiteral("Currently selected:"), 152, 256, 217, 41);
    p.Label32->setWordWrap(true);
    p.Label32->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    p.Label31 = makeLabel(page, "Label31", QStringLiteral("Subdirectory scan depth level"), 8, 304);
    p.Label31->setWordWrap(true);
    // Editable: a depth outside 1 to 3 can be typed, and makeCombo keeps it without adding it to
    // the items.
    p.DirLevel = makeCombo(page, "DirLevel", true, {"1", "2", "3"}, 48, 328, 33, 21);
    p.DirLevel->setCurrentIndex(0);
    return p;
}

} // namespace kelm
