#include "gui/app/languagepage.h"

#include "gui/app/controls.h"
#include "gui/app/pictures.h"

namespace kelm {

LanguagePage buildLanguagePage(QWidget* page) {
    LanguagePage p;
    p.TabSheet4 = page;
    p.Image7 = makeLabel(page, "Image7", QString(), 96, 0, 129, 105);
    p.Image7->setPixmap(standardPicture(QStyle::SP_MessageBoxInformation, 48));
    p.Image7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    p.Image7->move(96, 16);

    p.Languages = new QListWidget(page);
    p.Languages->setObjectName(QStringLiteral("Languages"));
    p.Languages->setSelectionMode(QAbstractItemView::SingleSelection);
    p.Languages->setSortingEnabled(false);
    p.Languages->setGeometry(8, 80, 313, 297);
    return p;
}

} // namespace kelm
