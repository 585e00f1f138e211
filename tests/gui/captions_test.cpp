// SPDX-License-Identifier: GPL-3.0-or-later
// No caption of the Qt window is cut, in English or in German, at the
// screen's scale this run has (ctest runs it at 100, 125, 150 and 200 %),
// on every page and in every dialog; and the sheet reads in a fixed-pitch
// face.
#include "support.h"

#include "window/app/captions.h"
#include "window/rules/kinds.h"
#include "window/shown.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace kelm;
using namespace kelm::test;

namespace {

// What is cut of a control's caption, if anything.
QString cut(QWidget* widget) {
    const QString name = widget->objectName();
    const auto* label = qobject_cast<QLabel*>(widget);
    if (label != nullptr && label->text().isEmpty()) {
        return {}; // takes no room
    }
    const QRect room = widget->parentWidget()->rect();
    if (!room.contains(widget->geometry())) {
        return name + QStringLiteral(" reaches outside its parent");
    }
    if (label != nullptr) {
        if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                              : label->sizeHint().width() > label->width() ||
                                    label->sizeHint().height() > label->height()) {
            return name + QStringLiteral(" is cut");
        }
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // Its text and picture inside the room its style leaves for them.
        int need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        if (!button->icon().isNull()) {
            need += button->iconSize().width();
        }
        if (need > button->width() - pushButtonChrome(button).width()) {
            return name + QStringLiteral(" is cut");
        }
        return {};
    }
    if (widget->sizeHint().width() > widget->width()) {
        return name + QStringLiteral(" is cut");
    }
    return {};
}

} // namespace

class CaptionsTest : public QtWindowTest {
    Q_OBJECT

    void checkForm(QWidget* root, const FormDesign& form) {
        for (const ControlDesign& design : form.controls) {
            if (!hasCaption(design.kind) || design.hidden) {
                continue;
            }
            const QByteArray name(design.name.data(), qsizetype(design.name.size()));
            QWidget* widget = control(root, name.constData());
            showPageOf(widget);
            const QString what = cut(widget);
            QVERIFY2(what.isEmpty(), qPrintable(form.name.data() + QStringLiteral(": ") + what));
        }
    }

private slots:
    void noCaptionIsCut_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("Deutsch.lang");
    }
    void noCaptionIsCut() {
        QFETCH(QString, language);
        if (!language.isEmpty()) {
            const auto file = std::filesystem::path(KELM_SOURCE_DIR) / "window/lang/Deutsch.lang";
            std::filesystem::copy_file(file, host->exeDir / "Deutsch.lang");
            writeFile(host->currentDir / "Deutsch.lang", "");
        }
        startWith("Language=" + language.toStdString() + "\r\n");
        main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(main()));
        checkForm(main(), kMainForm);
        if (!language.isEmpty()) {
            applyLanguageFile(window->dezaraDialog->view(), host->exeDir / "Deutsch.lang");
        }
        // The search's progress as a long search shows it.
        FormView& search = window->searchDialog->view();
        search.setText(search_controls::FolderCount, "Folders searched: 1234567");
        search.setText(search_controls::SearchedFolder,
                       elideMiddle(search, search_controls::SearchedFolder,
                                   "/home/someone/Videos/" + std::string(200, 'W') + "/VIDEO_TS/",
                                   search.width(search_controls::SearchedFolder)));
        for (auto* dialog :
             {window->dezaraDialog.get(), window->chooserDialog.get(), window->sheetDialog.get(),
              window->searchDialog.get(), window->planDialog.get()}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            checkForm(dialog, dialog->view().design());
            dialog->hide();
        }
    }

    void theSheetReadsInAFixedPitchFace() {
        auto* sheet = control<QPlainTextEdit>(window->sheetDialog.get(), "Sheet");
        QVERIFY2(QFontInfo(sheet->font()).fixedPitch(),
                 qPrintable(QFontInfo(sheet->font()).family()));
    }
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
