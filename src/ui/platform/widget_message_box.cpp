#include "ui/platform/widget_message_box.h"

#include <QMessageBox>

void WidgetMessageBox::show(QWidget *owner, const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, owner);
    box.exec();
}
