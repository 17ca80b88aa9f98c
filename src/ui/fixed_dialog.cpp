/*
 * A base class for fixed-size dialogs. The constructor sets the frame, the size converted from
 * twips and the application icon. keyPressEvent swallows the cancel key, so the dialog closes only
 * by its close box or system menu.
 */
#include "ui/fixed_dialog.h"

#include "core/layout/twips.h"
#include "ui/app_icon.h"

#include <QKeyEvent>

FixedDialog::FixedDialog(QWidget *owner, int clientWidthTwips, int clientHeightTwips) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    setWindowIcon(appIcon());
}

void FixedDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject the dialog on the cancel key. Accepting the event here stops that and
    // keeps the key from going any further.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
