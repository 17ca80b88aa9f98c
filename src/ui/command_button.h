#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A named push button with its tool tip. It never becomes a window's default button, so Enter
// acts only where a window handles it itself.
QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption,
                           const QString &toolTip = {});
