#pragma once

#include "core/platform/message_box.h"

class QWidget;

// Message boxes over QMessageBox, modal, shown over the dialog in front of their owner window, or
// over the owner when none is open.
class WidgetMessageBox : public MessageBox
{
public:
    explicit WidgetMessageBox(QWidget *owner = nullptr) : m_owner(owner) {}

    void show(const QString &text, const QString &title, Icon icon) override;
    Answer ask(const QString &text, const QList<Choice> &choices) override;

private:
    QWidget *parentForBox() const;

    QWidget *m_owner;
};
