/*
 * The options dialog: two check boxes whose object names match the stored keys in StoredSettings.
 * Their states pass in and out as the integers 0 and 1, and the two callbacks given at
 * construction are held in members.
 */
#include "settings/options_dialog.h"

#include <QCheckBox>

frmOptions::frmOptions(QWidget *owner, std::function<void()> storeOptions, std::function<void()> restoreOptions)
    : QDialog(owner), chkOpenList(new QCheckBox(QStringLiteral("Auto Open the List upon Application is loaded"), this)),
      chkAutoClose(new QCheckBox(QStringLiteral("Auto Close Application after the Operation"), this)),
      m_storeOptions(std::move(storeOptions)), m_restoreOptions(std::move(restoreOptions))
{
    setObjectName(QStringLiteral("frmOptions"));
    chkOpenList->setObjectName(QStringLiteral("chkOpenList"));
    chkAutoClose->setObjectName(QStringLiteral("chkAutoClose"));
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
    // Only exactly 1 ticks the box; any other number unticks it. optionFromText, by contrast,
    // ticks for every text except "0".
    chkOpenList->setChecked(value == 1);
}

void frmOptions::setAutoCloseValue(int value)
{
    chkAutoClose->setChecked(value == 1);
}
