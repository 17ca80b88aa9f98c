#include "ui/options_dialog.h"

#include "core/layout/twips.h"
#include "ui/command_button.h"

#include <QCheckBox>
#include <QPushButton>
#include <algorithm>

// The design widths were measured with a narrower font: a caption that does not fit takes the
// room up to the dialog's right edge rather than being cut.
static void fitCaption(QCheckBox *box, int clientWidth)
{
    box->resize(std::clamp(box->sizeHint().width(), box->width(), clientWidth - box->x()), box->height());
}

OptionsDialog::OptionsDialog(QWidget *owner, std::function<void()> storeOptions,
                             std::function<void()> restoreOptions)
    : FixedDialog(owner, 4785, 2640),
      m_autoRunBox(new QCheckBox(QStringLiteral("Auto Open the List upon Application is loaded"), this)),
      m_autoCloseBox(new QCheckBox(QStringLiteral("Auto Close Application after the Operation"), this)),
      m_okButton(commandButton(this, "okButton", QStringLiteral("OK"), QStringLiteral("OK"))),
      m_cancelButton(commandButton(this, "cancelButton", QStringLiteral("Cancel"), QStringLiteral("Cancel"))),
      m_storeOptions(std::move(storeOptions)), m_restoreOptions(std::move(restoreOptions))
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral("Options"));

    m_autoRunBox->setObjectName(QStringLiteral("autoRunBox"));
    m_autoRunBox->setGeometry(twipsRect(360, 360, 4095, 495));
    m_autoCloseBox->setObjectName(QStringLiteral("autoCloseBox"));
    m_autoCloseBox->setGeometry(twipsRect(360, 960, 3495, 495));
    fitCaption(m_autoRunBox, width());
    fitCaption(m_autoCloseBox, width());

    m_okButton->setGeometry(twipsRect(2040, 1920, 1200, 495));
    connect(m_okButton, &QPushButton::clicked, this, &OptionsDialog::accept);

    m_cancelButton->setGeometry(twipsRect(3360, 1920, 1200, 495));
    connect(m_cancelButton, &QPushButton::clicked, this, &OptionsDialog::reject);

    setTabOrder(m_autoRunBox, m_autoCloseBox);
    setTabOrder(m_autoCloseBox, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
}

int OptionsDialog::autoRunValue() const
{
    return m_autoRunBox->isChecked() ? 1 : 0;
}

int OptionsDialog::autoCloseValue() const
{
    return m_autoCloseBox->isChecked() ? 1 : 0;
}

void OptionsDialog::setAutoRunValue(int value)
{
    m_autoRunBox->setChecked(value == 1);
}

void OptionsDialog::setAutoCloseValue(int value)
{
    m_autoCloseBox->setChecked(value == 1);
}

void OptionsDialog::accept()
{
    m_storeOptions();
    QDialog::accept();
}

void OptionsDialog::reject()
{
    // Only the two boxes go back to their stored state; the list, delay and list file stay as they are.
    m_restoreOptions();
    QDialog::reject();
}
