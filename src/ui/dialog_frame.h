#pragma once

#include <QRect>

class QDialog;

// Dialogs are laid out in twips, 15 to one logical pixel.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

// Fixed border with a title, system menu and close box but no minimise or maximise button,
// a client area of the given size in twips, and the application's icon.
void setFixedDialogFrame(QDialog *dialog, int clientWidthTwips, int clientHeightTwips);
