#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QPushButton;

// The two options live only in this dialog's check boxes: a ticked box is the option in force,
// confirmed by OK or not. The dialog is hidden between showings, never destroyed, so the caller
// can exec() the same window again and again.
class frmOptions : public QDialog
{
    Q_OBJECT

public:
    // storeOptions writes both boxes to the settings; restoreOptions sets both boxes from them.
    frmOptions(QWidget *owner, std::function<void()> storeOptions, std::function<void()> restoreOptions);

    // 1 ticked, 0 clear.
    int openListValue() const;
    int autoCloseValue() const;
    void setOpenListValue(int value);
    void setAutoCloseValue(int value);

    QCheckBox *chkOpenList;
    QCheckBox *chkAutoClose;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

public slots:
    // Stores both boxes, then hides.
    void accept() override;
    // Cancel and the close box: puts both boxes back from the settings, then hides.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_storeOptions;
    std::function<void()> m_restoreOptions;
};
