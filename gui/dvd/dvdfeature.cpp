// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dvd/dvdfeature.h"

#include "core/dvd/discovery.h"
#include "core/dvd/dvdsearch.h"
#include "gui/app/controls.h"
#include "gui/app/errorbox.h"
#include "gui/app/pictures.h"
#include "gui/dvd/tbrowseforfolder.h"
#include "gui/dvd/titlelist.h"
#include "gui/dvd/tokrightdlg.h"
#include "platform/pathtext.h"

namespace kelm {

namespace {

// Where a name's bytes ride along with its shown text in a list.
constexpr int kBytesRole = Qt::UserRole + 1;

// Returns the bytes stored by keepBytes rather than the shown text, so a name that shownName
// cannot show exactly still comes back unchanged. An item without stored bytes gives an empty
// string.
std::string bytesOf(const QListWidgetItem* item) {
    return item->data(kBytesRole).toByteArray().toStdString();
}

void keepBytes(QListWidgetItem* item, const std::string& bytes) {
    item->setData(kBytesRole, QByteArray::fromStdString(bytes));
}

// The found-DVD note runs up to "Open IFO".
constexpr int kFoundNoteWidth = 190;

// "Current selected: " and the folder; a folder too long for the line goes
// to a line of its own, shortened in the middle to fit it.
void showFolder(QLabel* label, const QString& prefix, const std::string& folder) {
    // When prefix plus name fits the label's width, everything stays on one line. Otherwise the
    // prefix loses its trailing space and the elided name follows on a second line. The tooltip
    // always holds the full name.
    const QString shown = shownName(folder);
    const int width = label->width();
    if (label->fontMetrics().horizontalAdvance(prefix + shown) <= width) {
        label->setText(prefix + shown);
    } else {
        label->setText(prefix.trimmed() + QLatin1Char('\n') + elidedToWidth(label, shown, width));
    }
    setPlainToolTip(label, shown);
}

} // namespace

// All the detection options start with values that searchAtStartUp reads later, such as the depth
// text "1" of the first DirLevel item.
DvdFeature::DvdFeature(QWidget* calcPage, QWidget* optionsPage, Needs needs)
    : needs_(std::move(needs)) {
    label1_ = makeLabel(calcPage, "Label1", QStringLiteral("Open a IFO file or write movie time"),
                        0, 0, 167, 13);
    label1_->setAttribute(Qt::WA_TranslucentBackground);
    // Wider fonts than the design's would cut the caption short.
    label1_->resize(std::max(167, label1_->sizeHint().width()), 13);

    times_ = makeCombo(calcPage, "Times", true, {}, 16, 32, 145, 21);
    setBackground(times_, colours::kAqua);
    applyFont(times_, {.bold = true});

    dvdFound_ = makeLabel(calcPage, "DVDFound", QString(), 0, 56);
    setBackground(dvdFound_, colours::kInactiveBorder);

    ldButton_ = makeButton(calcPage, "LdButton", QStringLiteral("Open IFO"), 192, 16, 137, 65);
    ldButton_->setIcon(QIcon(picture("folder-open", 32)));
    ldButton_->setIconSize(QSize(32, 32));

    autoDvd_ =
        makeCheck(optionsPage, "AutoDVD", QStringLiteral("Detect for DVD in drive automatically"),
                  true, 8, 104, 353, 17);
    selDrives_ = new QListWidget(optionsPage);
    selDrives_->setObjectName(QStringLiteral("SelDrives"));
    selDrives_->setGeometry(216, 120, 145, 97);
    selDrives_->setTextElideMode(Qt::ElideMiddle);
    selDrives_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    autoDir_ = makeCheck(
        optionsPage, "AutoDir",
        QStringLiteral("Detect saved DVD into this directory and subdirectories on autostart"),
        true, 8, 232, 353, 17);
    selDirBtn_ =
        makeButton(optionsPage, "SelDirBtn", QStringLiteral("Starting Directory"), 8, 256, 137, 25);
    label32_ =
        makeLabel(optionsPage, "Label32", QStringLiteral("Currently selected:"), 152, 256, 217, 41);
    label32_->setWordWrap(true);
    label32_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    label31_ =
        makeLabel(optionsPage, "Label31", QStringLiteral("Subdirectory scan depth level"), 8, 304);
    label31_->setWordWrap(true);
    dirLevel_ = makeCombo(optionsPage, "DirLevel", true, {"1", "2", "3"}, 48, 328, 33, 21);
    // searchAtStartUp passes this combo's text, not its index, as the depth limit, so the text is
    // what has to convert.
    dirLevel_->setCurrentIndex(0);
}

// Does nothing without a DriveList. The list is not cleared first, so each call appends the drives
// again. Each item keeps its drive's bytes for searchAtStartUp, and with no drives nothing is
// checked.
void DvdFeature::listDrives() {
    if (needs_.drives == nullptr) {
        return;
    }
    for (const std::string& drive : needs_.drives->cdromDrives()) {
        auto* item = new QListWidgetItem(shownName(drive), selDrives_);
        keepBytes(item, drive);
        item->setToolTip(plainToolTip(shownName(drive)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (selDrives_->count() > 0) {
        selDrives_->item(0)->setCheckState(Qt::Checked);
    }
}

void DvdFeature::setStartFolderFromSettings(std::string folder) {
    startFolder_ = std::move(folder);
    showFolder(label32_, QStringLiteral("Current selected: "), startFolder_);
}

void DvdFeature::AutoDVDClick() {
    selDrives_->setVisible(autoDvd_->isChecked());
}

void DvdFeature::AutoDirClick() {
    selDirBtn_->setVisible(autoDir_->isChecked());
}

// The hint is kept even when not shown; show=false only clears the tooltip, while FormActivate and
// showFoundNote read hint_ itself.
void DvdFeature::setHint(const std::string& hint, bool show) {
    hint_ = hint;
    setPlainToolTip(times_, show ? shownName(hint) : QString());
}

// Collects each drive with its check state, the two detection switches, the start folder and the
// depth text, and lets discoverDvds search, loading folders through the callback.
void DvdFeature::searchAtStartUp() {
    DiscoveryInput input;
    for (int i = 0; i < selDrives_->count(); ++i) {
        const QListWidgetItem* drive = selDrives_->item(i);
        input.drives.push_back({bytesOf(drive), drive->checkState() == Qt::Checked});
    }
    input.searchDrives = autoDvd_->isChecked();
    input.searchFolder = autoDir_->isChecked();
    input.startFolder = startFolder_;
    input.depthLimit = dirLevel_->currentText().toStdString();

    // The callback returns the total number of entries in `Times` after loading, not only the
    // titles this folder added.
    discovery_ = discoverDvds(input, [this](const std::string& dir) {
        LoadIfoDir(dir);
        return static_cast<std::size_t>(times_->count());
    });
    loadedAtStart_ = discovery_.loadedDir;
    if (discovery_.drive) {
        setHint(*discovery_.drive, true);
    }
    // Reported only when needs_.modal is set.
    if (discovery_.loadError && needs_.modal != nullptr) {
        // Told now, and the start goes on.
        runGuarded(*needs_.modal, [this] { std::rethrow_exception(discovery_.loadError); });
    }
    // Rethrown last, so the loaded titles, loadedAtStart_ and the hint applied above stay in place
    // for the caller.
    if (discovery_.error) {
        std::rethrow_exception(discovery_.error);
    }
}

// Loads before clearing, so if loadFileTitles throws, the list keeps its old titles.
void DvdFeature::LoadIfoFile(const std::filesystem::path& file, bool clear) {
    std::vector<IfoTitles> sets = loadFileTitles(file, titleStore_);
    if (clear) {
        addTitles(times_, {}, true);
    }
    addLoaded(std::move(sets));
}

// Sets are appended in order. When several carry a picture size, each one overwrites msx and msy,
// so the last one wins.
void DvdFeature::addLoaded(std::vector<IfoTitles> sets) {
    for (IfoTitles& titles : sets) {
        addTitles(times_, std::move(titles.texts), false);
        if (titles.picture && needs_.setPictureSize) {
            needs_.setPictureSize(*titles.picture);
        }
    }
}

void DvdFeature::LoadIfoDir(const std::string& dir) {
    addLoaded(loadFolderTitles(dir, titleStore_));
}

// Picks the first that applies, in this order: the folder of the file last opened here, the folder
// that folderOfFind gives for the start-up load, then the start folder.
std::filesystem::path DvdFeature::openFolder() const {
    if (lastOpened_) {
        return lastOpened_->parent_path();
    }
    if (loadedAtStart_) {
        return pathFromBytes(folderOfFind(*loadedAtStart_));
    }
    return pathFromBytes(startFolder_);
}

// lastOpened_ is set before loading, so the next dialog opens in that file's folder even if this
// load throws. A cancelled dialog changes nothing.
void DvdFeature::LdButtonClick() {
    const std::optional<std::filesystem::path> file =
        needs_.modal->openFile({{QStringLiteral("VTS IFO File"), QStringLiteral("vts*.ifo")},
                                {QStringLiteral("DVD image"), QStringLiteral("*.iso")}},
                               openFolder());
    if (file) {
        lastOpened_ = *file;
        LoadIfoFile(*file, true);
    }
}

// activated_ is set first, so neither a throw from the chooser nor a repeated activation runs this
// again.
void DvdFeature::FormActivate(TOKRightDlg* chooser) {
    if (activated_) {
        return;
    }
    activated_ = true;
    // Without a chooser the choice is skipped, but a hint already set, such as a found drive,
    // still shows the note.
    if (discovery_.asksToChoose()) {
        if (chooser != nullptr) {
            choose(*chooser);
        }
    } else if (const std::string shown = discovery_.shownFolder(); !shown.empty()) {
        setHint(shown, true);
    }
    if (!hint_.empty()) {
        showFoundNote();
    }
}

// The list is refilled from the folders found at start. A rejected dialog clears the hint, so
// FormActivate then shows no note. Accepting with nothing selected loads nothing and keeps the
// hint.
void DvdFeature::choose(TOKRightDlg& chooser) {
    QListWidget* list = chooser.Directories;
    list->clear();
    for (const std::string& dir : discovery_.foundDirs) {
        auto* item = new QListWidgetItem(shownName(dir), list);
        keepBytes(item, dir);
        item->setToolTip(plainToolTip(shownName(dir)));
    }
    if (needs_.modal->execDialog(chooser) != QDialog::Accepted) {
        setHint(std::string(), false);
        return;
    }
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (!selected.isEmpty()) {
        const std::string dir = bytesOf(selected.front());
        LoadIfoDir(dir);
        loadedAtStart_ = dir;
        setHint(dir, true);
    }
}

// The note is restyled yellow with bold black text on each call, and the name is elided to
// kFoundNoteWidth pixels, with the full name as tooltip.
void DvdFeature::showFoundNote() {
    setBackground(dvdFound_, colours::kYellow);
    applyFont(dvdFound_, {.bold = true, .colour = Qt::black});
    const QString shown = shownName(hint_);
    setCaption(dvdFound_, elidedToWidth(dvdFound_, shown, kFoundNoteWidth));
    setPlainToolTip(dvdFound_, shown);
}

// The browser opens at the current start folder, which is replaced only when Execute returns true;
// the new folder is kept as bytes, like the one from the settings.
void DvdFeature::SelDirBtnClick() {
    TBrowseForFolder browser(needs_.window, *needs_.modal);
    browser.FolderName = pathFromBytes(startFolder_);
    if (browser.Execute()) {
        startFolder_ = pathToBytes(browser.FolderName);
        // Not quite the start-up's "Current selected: ", as it always was.
        showFolder(label32_, QStringLiteral("Currently selected: "), startFolder_);
    }
}

} // namespace kelm
