// The DVD handlers of the main window: "Open IFO", the start-up search of
// drives and the starting folder, the directory chooser and the starting-folder
// browser.
#include "gui/app/tform1.h"

#include "gui/app/controls.h"
#include "gui/app/paths.h"
#include "gui/dvd/tbrowseforfolder.h"
#include "gui/dvd/titlelist.h"
#include "gui/dvd/tokrightdlg.h"

namespace kelm {

void TForm1::LoadIfoFile(const QString& fileName, bool clear) {
    const IfoTitles titles = loadIfoTitles(toPath(fileName), titleStore_);
    addTitles(calc.Times, titles.texts, clear);
    if (titles.picture) {
        propos.msx->setText(QString::number(titles.picture->width));
        propos.msy->setText(QString::number(titles.picture->height));
    }
}

void TForm1::LdButtonClick() {
    guarded([this] {
        const std::optional<QString> file = context_.modal->openFileName(
            QStringLiteral("VTS IFO File"), QStringLiteral("vts*.ifo"));
        if (file) {
            LoadIfoFile(*file, true);
        }
    });
}

void TForm1::listDrives() {
    if (context_.drives == nullptr) {
        return;
    }
    for (const std::string& drive : context_.drives->cdromDrives()) {
        auto* item = new QListWidgetItem(QString::fromStdString(drive), options.SelDrives);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (options.SelDrives->count() > 0) {
        options.SelDrives->item(0)->setCheckState(Qt::Checked);
    }
}

void TForm1::AutoDVDClick() {
    guarded([this] { options.SelDrives->setVisible(options.AutoDVD->isChecked()); });
}

void TForm1::AutoDirClick() {
    guarded([this] { options.SelDirBtn->setVisible(options.AutoDir->isChecked()); });
}

void TForm1::setTimesHint(const QString& hint, bool show) {
    timesHint_ = hint;
    calc.Times->setToolTip(show ? hint : QString());
}

void TForm1::searchDrives() {
    if (!options.AutoDVD->isChecked()) {
        return;
    }
    for (int i = 0; i < options.SelDrives->count(); ++i) {
        const QListWidgetItem* drive = options.SelDrives->item(i);
        if (drive->checkState() != Qt::Checked) {
            continue;
        }
        search_.ScanForIfoDirs(drive->text().toStdString(), 0);
        if (calc.Times->count() > 0) {
            setTimesHint(drive->text(), true);
            return;
        }
    }
}

void TForm1::searchStartFolder() {
    if (calc.Times->count() == 0 && options.AutoDir->isChecked() && !StartFolder.isEmpty()) {
        search_.ScanForIfoDirs(StartFolder.toStdString(), 0);
    }
}

void TForm1::LoadIfoDir(const QString& dir) {
    for (const std::string& name : ifoFileNames(dir.toStdString())) {
        LoadIfoFile(dir + QString::fromStdString(name), false);
    }
}

void TForm1::FormActivate() {
    if (activated_) {
        return;
    }
    activated_ = true;
    const std::vector<std::string>& found = search_.FoundDirs;
    if (found.size() > 1 && okRightDlg_ != nullptr) {
        QListWidget* list = okRightDlg_->Directories;
        list->clear();
        for (const std::string& dir : found) {
            list->addItem(QString::fromStdString(dir));
        }
        if (context_.modal->execDialog(*okRightDlg_) == QDialog::Accepted) {
            const QList<QListWidgetItem*> selected = list->selectedItems();
            if (!selected.isEmpty()) {
                LoadIfoDir(selected.front()->text());
                setTimesHint(selected.front()->text(), true);
            }
        } else {
            setTimesHint(QString(), false);
        }
    }
    if (found.size() == 1) {
        setTimesHint(QString::fromStdString(found.front()), true);
    }
    if (!timesHint_.isEmpty()) {
        setCaption(calc.DVDFound, timesHint_);
        setBackground(calc.DVDFound, colours::kYellow);
        applyFont(calc.DVDFound, {QString(), 0, true, false, Qt::black});
        calc.DVDFound->adjustSize();
    }
}

void TForm1::SelDirBtnClick() {
    guarded([this] {
        TBrowseForFolder browser(this, *context_.modal);
        browser.FolderName = StartFolder;
        if (browser.Execute()) {
            StartFolder = browser.FolderName;
            options.Label32->setText(QStringLiteral("Currently selected: ") + StartFolder);
        }
    });
}

} // namespace kelm
