#pragma once

class QDialog;

// Fixed border with a title, system menu and close box but no minimise or maximise button,
// a client area of the given size in twips, and the application's icon.
void setFixedDialogFrame(QDialog *dialog, int clientWidthTwips, int clientHeightTwips);
