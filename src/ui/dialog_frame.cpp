#include "ui/dialog_frame.h"

#include "ui/app_icon.h"

#include <QDialog>

int twipsToPixels(int twips)
{
    return qRound(twips / 15.0);
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void setFixedDialogFrame(QDialog *dialog, int clientWidthTwips, int clientHeightTwips)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    dialog->setWindowIcon(appIcon());
}
