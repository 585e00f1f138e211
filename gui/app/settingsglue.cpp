#include "gui/app/settingsglue.h"

#include "gui/app/tform1.h"

namespace kelm {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}
std::string s(const QString& text) {
    return text.toStdString();
}

// An index outside the list leaves nothing selected.
void selectIndex(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

} // namespace

void applySettingsToForm(TForm1& form, const Settings& settings) {
    form.calc.audio->setEditText(q(settings.audioBitrate));
    form.calc.ncd->setEditText(q(settings.numberCds));
    form.calc.size->setEditText(q(settings.cdSize));
    selectIndex(form.calc.Algorithm, settings.movieTimeAlgorithm);
    if (form.calc.Algorithm->currentIndex() == static_cast<int>(BitrateMethod::Dezara)) {
        form.calc.AlgoOptions->setEnabled(true);
    }
    form.propos.osx->setText(q(settings.outputScreenX));
    form.propos.osy->setText(q(settings.outputScreenY));
    form.propos.pg->setEditText(q(settings.percentual));
    selectIndex(form.propos.algo, settings.screenSizeAlgorithm);
    form.options.AutoCalc->setChecked(settings.autoCalc);
    form.options.AutoInsert->setChecked(settings.autoInsert);
    form.options.AutoDVD->setChecked(settings.autoDvd);
    form.options.AutoDir->setChecked(settings.autoDir);
    form.StartFolder = q(settings.startDir);
    form.options.Label32->setText(QStringLiteral("Current selected: ") + form.StartFolder);
    form.options.DirLevel->setEditText(q(settings.dirLevel));
    QListWidget* drives = form.options.SelDrives;
    for (int i = 0; i < drives->count() && static_cast<std::size_t>(i) < settings.dvdSel.size();
         ++i) {
        drives->item(i)->setCheckState(
            settings.dvdSel[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
}

Settings settingsFromForm(const TForm1& form) {
    Settings settings;
    settings.audioBitrate = s(form.calc.audio->currentText());
    settings.numberCds = s(form.calc.ncd->currentText());
    settings.cdSize = s(form.calc.size->currentText());
    settings.movieTimeAlgorithm = form.calc.Algorithm->currentIndex();
    settings.outputScreenX = s(form.propos.osx->text());
    settings.outputScreenY = s(form.propos.osy->text());
    settings.percentual = s(form.propos.pg->currentText());
    settings.screenSizeAlgorithm = form.propos.algo->currentIndex();
    settings.autoCalc = form.options.AutoCalc->isChecked();
    settings.autoInsert = form.options.AutoInsert->isChecked();
    settings.autoDvd = form.options.AutoDVD->isChecked();
    settings.autoDir = form.options.AutoDir->isChecked();
    settings.startDir = s(form.StartFolder);
    settings.dirLevel = s(form.options.DirLevel->currentText());
    const QListWidget* drives = form.options.SelDrives;
    for (int i = 0; i < drives->count(); ++i) {
        settings.dvdSel.push_back(drives->item(i)->checkState() == Qt::Checked);
    }
    if (const std::optional<QString> language = form.selectedLanguage()) {
        settings.language = s(*language);
    }
    return settings;
}

} // namespace kelm
