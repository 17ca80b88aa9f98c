/*
 * Gives a QDialog the same fixed frame, twips-based size and icon that the FixedDialog constructor
 * sets.
 */
#include "ui/dialog_frame.h"

#include "core/layout/twips.h"
#include "ui/app_icon.h"

#include <QDialog>

void setFixedDialogFrame(QDialog *dialog, int clientWidthTwips, int clientHeightTwips)
{
    // CustomizeWindowHint shows only the hints listed with it, so no minimise or maximise button
    // appears.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    dialog->setWindowIcon(appIcon());
}
