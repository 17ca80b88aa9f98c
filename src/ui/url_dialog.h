#pragma once

#include "ui/fixed_dialog.h"

#include <functional>

class MessageBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Asks for one web address: a scheme picked or typed in the scheme box, followed by the address.
// Built afresh for every showing; the caller runs exec().
class UrlDialog : public FixedDialog
{
    Q_OBJECT

public:
    // appendEntry receives the accepted entry, the scheme text immediately followed by the address.
    UrlDialog(QWidget *owner, MessageBox &messages, std::function<void(const QString &)> appendEntry);

public slots:
    // Appends the entry unless the address is blank, then closes. An address the list cannot hold
    // (a pasted line break, a NUL) is refused with a message, and the dialog stays open with it
    // so that it can be corrected.
    void acceptAddress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *m_schemeBox;
    QLineEdit *m_addressEdit;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    MessageBox &m_messages;
    std::function<void(const QString &)> m_appendEntry;
};
