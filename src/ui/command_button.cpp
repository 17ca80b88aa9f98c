#include "ui/command_button.h"

#include <QPushButton>

QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption, const QString &toolTip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}
