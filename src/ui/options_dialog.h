#pragma once

#include "ui/fixed_dialog.h"

#include <functional>

class QCheckBox;
class QPushButton;

// The two options live only in this dialog's check boxes: a ticked box is the option in force,
// confirmed by OK or not. The dialog is hidden between showings, never destroyed, so the caller
// can exec() the same window again and again.
class OptionsDialog : public FixedDialog
{
    Q_OBJECT

public:
    // storeOptions writes both boxes to the settings; restoreOptions sets both boxes from them.
    OptionsDialog(QWidget *owner, std::function<void()> storeOptions, std::function<void()> restoreOptions);

    // 1 ticked, 0 clear.
    int autoRunValue() const;
    int autoCloseValue() const;
    void setAutoRunValue(int value);
    void setAutoCloseValue(int value);

public slots:
    // Stores both boxes, then hides.
    void accept() override;
    // Cancel and the close box: puts both boxes back from the settings, then hides.
    void reject() override;

private:
    QCheckBox *m_autoRunBox;
    QCheckBox *m_autoCloseBox;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    std::function<void()> m_storeOptions;
    std::function<void()> m_restoreOptions;
};
