/*
 * Finds each dialog control by its object name, searching the dialog's children with findChild. A
 * renamed control, or one of a different type, makes its function return null.
 */
#pragma once

#include "ui/clickable_area.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The dialogs' controls, found by their object names as a user's tools would find them.

inline QPushButton *okButton(const QWidget &dialog)
{
    return dialog.findChild<QPushButton *>("okButton");
}
inline QPushButton *cancelButton(const QWidget &dialog)
{
    return dialog.findChild<QPushButton *>("cancelButton");
}
inline QCheckBox *autoRunBox(const QWidget &dialog)
{
    return dialog.findChild<QCheckBox *>("autoRunBox");
}
inline QCheckBox *autoCloseBox(const QWidget &dialog)
{
    return dialog.findChild<QCheckBox *>("autoCloseBox");
}
inline QComboBox *schemeBox(const QWidget &dialog)
{
    return dialog.findChild<QComboBox *>("schemeBox");
}
inline QLineEdit *addressEdit(const QWidget &dialog)
{
    return dialog.findChild<QLineEdit *>("addressEdit");
}
// The link is found as a ClickableArea, so the child named "productLink" must be of that type.
inline ClickableArea *productLink(const QWidget &dialog)
{
    return dialog.findChild<ClickableArea *>("productLink");
}
inline QLabel *versionLabel(const QWidget &dialog)
{
    return dialog.findChild<QLabel *>("versionLabel");
}
