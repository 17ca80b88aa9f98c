#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

// Asks for one web address: a scheme picked or typed in cboHttp, followed by the address in
// txtURL. Built afresh for every showing; the caller runs exec().
class frmURL : public QDialog
{
    Q_OBJECT

public:
    // appendEntry receives the accepted entry, the scheme text immediately followed by the address.
    frmURL(QWidget *owner, std::function<void(const QString &)> appendEntry);

    QComboBox *cboHttp;
    QLineEdit *txtURL;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

public slots:
    // Appends the entry unless the address is blank, then closes in every case.
    void AcceptURL();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void(const QString &)> m_appendEntry;
};
