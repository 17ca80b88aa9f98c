#include "ui/url_dialog.h"

#include "core/layout/twips.h"
#include "ui/command_button.h"
#include "ui/dialog_frame.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

frmURL::frmURL(QWidget *owner, std::function<void(const QString &)> appendEntry)
    : QDialog(owner), cboHttp(new QComboBox(this)), txtURL(new QLineEdit(this)),
      cmdOK(commandButton(this, "cmdOK", QStringLiteral("OK"), QStringLiteral("OK"))),
      cmdCancel(commandButton(this, "cmdCancel", QStringLiteral("Cancel"), QStringLiteral("Cancel"))),
      m_appendEntry(std::move(appendEntry))
{
    setObjectName(QStringLiteral("frmURL"));
    setWindowTitle(QStringLiteral("URL"));
    setFixedDialogFrame(this, 9285, 1380);

    cboHttp->setObjectName(QStringLiteral("cboHttp"));
    cboHttp->setGeometry(twipsRect(240, 270, 1095, 315));
    cboHttp->setEditable(true);
    // The scheme is used exactly as typed: no completion, and Enter does not add it to the list.
    cboHttp->setCompleter(nullptr);
    cboHttp->setInsertPolicy(QComboBox::NoInsert);
    cboHttp->addItems({QStringLiteral("http://"), QStringLiteral("https://")});
    cboHttp->setCurrentIndex(1);

    txtURL->setObjectName(QStringLiteral("txtURL"));
    txtURL->setGeometry(twipsRect(1440, 240, 7695, 375));
    txtURL->installEventFilter(this);

    cmdOK->setGeometry(twipsRect(6600, 720, 1200, 495));
    connect(cmdOK, &QPushButton::clicked, this, &frmURL::AcceptURL);

    cmdCancel->setGeometry(twipsRect(7920, 720, 1200, 495));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(txtURL, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cboHttp);
    txtURL->setFocus();
}

void frmURL::AcceptURL()
{
    const QString address = txtURL->text();
    // Only the space character counts as blank; an address of tabs is still added.
    const bool blank = std::all_of(address.cbegin(), address.cend(), [](QChar c) { return c == u' '; });
    if (!blank)
        m_appendEntry(cboHttp->currentText() + address);
    accept();
}

bool frmURL::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the address box accepts whatever modifiers are held.
    if (watched == txtURL && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AcceptURL();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmURL::keyPressEvent(QKeyEvent *event)
{
    // Only OK, Cancel and the close box end the dialog; Escape does not.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
