#include "ui/about_dialog.h"

#include "core/help/web_pages.h"
#include "core/layout/twips.h"
#include "core/platform/entry_opener.h"
#include "ui/app_icon.h"
#include "ui/clickable_area.h"
#include "ui/dialog_frame.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

frmAbout::frmAbout(QWidget *owner, EntryOpener &opener)
    : QDialog(owner), Image1(new ClickableArea(this)), lblVersion(new QLabel(QStringLiteral("v1.1"), this)),
      m_opener(opener), m_picture(aboutPicture())
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    setFixedDialogFrame(this, 6000, 3825);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(4680, 120, 1335, 255));
    connect(Image1, &ClickableArea::clicked, this, &frmAbout::openProductPage);

    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twipsRect(5000, 3240, 495, 255));
    QPalette palette = lblVersion->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    lblVersion->setPalette(palette);
    lblVersion->setAutoFillBackground(false);
}

void frmAbout::openProductPage()
{
    m_opener.open(productPageUrl(), this);
}

void frmAbout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void frmAbout::showEvent(QShowEvent *event)
{
    // Centred on the screen rather than over the owner.
    const QScreen *target = parentWidget() ? parentWidget()->screen() : screen();
    QRect frame(QPoint(), frameGeometry().size());
    frame.moveCenter(target->availableGeometry().center());
    move(frame.topLeft());
    QDialog::showEvent(event);
}
