#pragma once

#include <QDialog>

// A dialog with a fixed border, a title, a system menu and a close box but no minimise or maximise
// button, a client area of the given size in twips, and the application's icon. Escape does not
// close it: only its own buttons and its close box do.
class FixedDialog : public QDialog
{
    Q_OBJECT

public:
    FixedDialog(QWidget *owner, int clientWidthTwips, int clientHeightTwips);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
