#pragma once

#include "ui/fixed_dialog.h"

#include <QPixmap>

class ClickableArea;
class EntryOpener;
class QLabel;

// The about box: the about picture with the version text, and the maker's web address in the
// picture opening the product page. Built afresh for every showing; the caller runs exec().
// It closes only by its close box or system menu.
class AboutDialog : public FixedDialog
{
    Q_OBJECT

public:
    AboutDialog(QWidget *owner, EntryOpener &opener);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ClickableArea *m_productLink;
    QLabel *m_versionLabel;
    void openProductPage();

    EntryOpener &m_opener;
    QPixmap m_picture;
};
