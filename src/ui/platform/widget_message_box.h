#pragma once

#include "core/platform/message_box.h"

// Message boxes over QMessageBox, modal to their owner.
class WidgetMessageBox : public MessageBox
{
public:
    void show(QWidget *owner, const QString &text, const QString &title, Icon icon) override;
    Answer ask(QWidget *owner, const QString &text, const QList<Choice> &choices) override;
};
