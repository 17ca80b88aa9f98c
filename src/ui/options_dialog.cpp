#include "ui/options_dialog.h"

#include "core/layout/twips.h"
#include "ui/command_button.h"
#include "ui/dialog_frame.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

// The design widths were measured with a narrower font: a caption that does not fit takes the
// room up to the dialog's right edge rather than being cut.
static void fitCaption(QCheckBox *box, int clientWidth)
{
    box->resize(std::clamp(box->sizeHint().width(), box->width(), clientWidth - box->x()), box->height());
}

frmOptions::frmOptions(QWidget *owner, std::function<void()> storeOptions,
                       std::function<void()> restoreOptions)
    : QDialog(owner),
      chkOpenList(new QCheckBox(QStringLiteral("Auto Open the List upon Application is loaded"), this)),
      chkAutoClose(new QCheckBox(QStringLiteral("Auto Close Application after the Operation"), this)),
      cmdOK(commandButton(this, "cmdOK", QStringLiteral("OK"), QStringLiteral("OK"))),
      cmdCancel(commandButton(this, "cmdCancel", QStringLiteral("Cancel"), QStringLiteral("Cancel"))),
      m_storeOptions(std::move(storeOptions)), m_restoreOptions(std::move(restoreOptions))
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedDialogFrame(this, 4785, 2640);

    chkOpenList->setObjectName(QStringLiteral("chkOpenList"));
    chkOpenList->setGeometry(twipsRect(360, 360, 4095, 495));
    chkAutoClose->setObjectName(QStringLiteral("chkAutoClose"));
    chkAutoClose->setGeometry(twipsRect(360, 960, 3495, 495));
    fitCaption(chkOpenList, width());
    fitCaption(chkAutoClose, width());

    cmdOK->setGeometry(twipsRect(2040, 1920, 1200, 495));
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::accept);

    cmdCancel->setGeometry(twipsRect(3360, 1920, 1200, 495));
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::reject);

    setTabOrder(chkOpenList, chkAutoClose);
    setTabOrder(chkAutoClose, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
}

int frmOptions::openListValue() const
{
    return chkOpenList->isChecked() ? 1 : 0;
}

int frmOptions::autoCloseValue() const
{
    return chkAutoClose->isChecked() ? 1 : 0;
}

void frmOptions::setOpenListValue(int value)
{
    chkOpenList->setChecked(value == 1);
}

void frmOptions::setAutoCloseValue(int value)
{
    chkAutoClose->setChecked(value == 1);
}

void frmOptions::accept()
{
    m_storeOptions();
    QDialog::accept();
}

void frmOptions::reject()
{
    // Only the two boxes go back to their stored state; the list, delay and list file stay as they are.
    m_restoreOptions();
    QDialog::reject();
}

void frmOptions::keyPressEvent(QKeyEvent *event)
{
    // Only OK, Cancel and the close box end the dialog; Escape does not.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
