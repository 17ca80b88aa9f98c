/*
 * Shows modal QMessageBox boxes over whichever dialog is modal at that moment, or else over the
 * owner window. show gives a single OK box, with the warning icon only for Exclamation. ask adds
 * one button per choice in the given order, makes the first one the default and the Cancel one the
 * escape button, and maps the button that was clicked back to its choice's answer. Callers get a
 * Cancel answer when no button was clicked.
 */
#include "ui/platform/widget_message_box.h"
#include "core/product.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Save maps to AcceptRole and Discard to DestructiveRole; Cancel falls through to RejectRole after
// the switch.
QMessageBox::ButtonRole roleOf(MessageBox::Answer answer)
{
    switch (answer) {
    case MessageBox::Answer::Save:
        return QMessageBox::AcceptRole;
    case MessageBox::Answer::Discard:
        return QMessageBox::DestructiveRole;
    case MessageBox::Answer::Cancel:
        break;
    }
    return QMessageBox::RejectRole;
}

} // namespace

// The active modal widget is looked up at each call, not stored, so the parent follows whichever
// dialog is open at that moment.
QWidget *WidgetMessageBox::parentForBox() const
{
    // A message about a dialog's input shows over that dialog.
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    return m_owner;
}

void WidgetMessageBox::show(const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, parentForBox());
    box.exec();
}

MessageBox::Answer WidgetMessageBox::ask(const QString &text, const QList<Choice> &choices)
{
    QMessageBox box(QMessageBox::Question, Product::kName, text, QMessageBox::NoButton, parentForBox());
    QList<QPushButton *> buttons;
    for (const Choice &choice : choices) {
        QPushButton *button = box.addButton(choice.caption, roleOf(choice.answer));
        // With several Cancel choices, the last one added becomes the escape button.
        if (choice.answer == Answer::Cancel)
            box.setEscapeButton(button);
        buttons.append(button);
    }
    // value(0) gives a null pointer rather than failing when choices is empty.
    box.setDefaultButton(buttons.value(0));
    box.exec();
    // buttons and choices were filled in the same order, so a button's index is its choice's
    // index; a null clickedButton gives -1.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    // A box closed by other means than its buttons (its owner went away) keeps everything.
    return chosen < 0 ? Answer::Cancel : choices.at(chosen).answer;
}
