#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A named push button with its tool tip. Enter presses it while it has the focus; it never becomes
// a window's default button, so Enter elsewhere acts only where a window handles it itself.
QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption,
                           const QString &toolTip = {});
