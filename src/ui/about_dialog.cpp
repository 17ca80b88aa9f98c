/*
 * The about box is a FixedDialog of 6000 by 3825 twips with the about picture painted as its whole
 * background. An invisible ClickableArea lies over the web address drawn into the picture, and a
 * click on it opens the product page through EntryOpener. A white version label sits on the
 * picture's lower right.
 */
#include "ui/about_dialog.h"

#include "core/help/web_pages.h"
#include "core/layout/twips.h"
#include "core/platform/entry_opener.h"
#include "core/product.h"
#include "ui/app_icon.h"
#include "ui/clickable_area.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

AboutDialog::AboutDialog(QWidget *owner, EntryOpener &opener)
    : FixedDialog(owner, 6000, 3825), m_productLink(new ClickableArea(this)),
      m_versionLabel(new QLabel(u'v' + Product::kVersion, this)), m_opener(opener), m_picture(aboutPicture())
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About..."));

    m_productLink->setObjectName(QStringLiteral("productLink"));
    // This rectangle must stay over the host text that aboutPicture draws near 312, 8. Moving one
    // without the other makes clicks miss the drawn address.
    m_productLink->setGeometry(twipsRect(4680, 120, 1335, 255));
    connect(m_productLink, &ClickableArea::clicked, this, &AboutDialog::openProductPage);

    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_versionLabel->setGeometry(twipsRect(5000, 3240, 495, 255));
    QPalette palette = m_versionLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_versionLabel->setPalette(palette);
    // The label fills no background, so the picture shows around its white text.
    m_versionLabel->setAutoFillBackground(false);
}

void AboutDialog::openProductPage()
{
    m_opener.open(productPageUrl());
}

void AboutDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    // Centred on the screen rather than over the owner.
    const QScreen *target = parentWidget() ? parentWidget()->screen() : screen();
    QRect frame(QPoint(), frameGeometry().size());
    frame.moveCenter(target->availableGeometry().center());
    move(frame.topLeft());
    QDialog::showEvent(event);
}
