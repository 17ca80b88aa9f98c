/*
 * Checks WidgetMessageBox, the MessageBox implementation that shows a QMessageBox. The ask test
 * presses a button by its caption, or uses Enter or Escape, and expects the answer tied to that
 * choice. It also checks the box's title, its parent and its full set of captions. The second test
 * shows a message while another dialog is running and expects the box to be parented to that
 * dialog.
 */
#include "support/modal_driver.h"
#include "ui/platform/widget_message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

class TestWidgetMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void askAnswersTheButtonChosen_data();
    void askAnswersTheButtonChosen();
    void showsOverTheDialogInFront();
};

// Registering the type lets Answer be used as a QTest data column.
Q_DECLARE_METATYPE(MessageBox::Answer)

using Answer = MessageBox::Answer;

void TestWidgetMessageBox::askAnswersTheButtonChosen_data()
{
    QTest::addColumn<QList<MessageBox::Choice>>("choices");
    QTest::addColumn<QString>("press"); // a button's caption, or "Enter" or "Escape"
    QTest::addColumn<Answer>("answer");

    // Order matters here: Enter picks the first choice, which is Save in this list.
    const QList<MessageBox::Choice> saveDiscardCancel{
        {Answer::Save, "Save"}, {Answer::Discard, "Discard"}, {Answer::Cancel, "Cancel"}};
    // Cancel comes first in this list, so both Enter and Escape give Cancel.
    const QList<MessageBox::Choice> stayOrClose{{Answer::Cancel, "Stay"}, {Answer::Discard, "Close Anyway"}};
    QTest::newRow("Save") << saveDiscardCancel << "Save" << Answer::Save;
    QTest::newRow("Discard") << saveDiscardCancel << "Discard" << Answer::Discard;
    QTest::newRow("Cancel") << saveDiscardCancel << "Cancel" << Answer::Cancel;
    QTest::newRow("Enter takes the first") << saveDiscardCancel << "Enter" << Answer::Save;
    QTest::newRow("Escape cancels") << saveDiscardCancel << "Escape" << Answer::Cancel;
    QTest::newRow("Close Anyway") << stayOrClose << "Close Anyway" << Answer::Discard;
    QTest::newRow("Enter stays") << stayOrClose << "Enter" << Answer::Cancel;
    QTest::newRow("Escape stays") << stayOrClose << "Escape" << Answer::Cancel;
}

void TestWidgetMessageBox::askAnswersTheButtonChosen()
{
    QFETCH(QList<MessageBox::Choice>, choices);
    QFETCH(QString, press);
    QFETCH(Answer, answer);
    QWidget owner;
    owner.show();
    WidgetMessageBox messages(&owner);
    QStringList captions;
    QString title;
    QWidget *parent = nullptr;
    ModalDriver driver([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        title = box->windowTitle();
        parent = box->parentWidget();
        for (QAbstractButton *button : box->buttons())
            captions.append(button->text());
        if (press == "Enter" || press == "Escape") {
            QTest::keyClick(box, press == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == press)
                button->click();
        }
    });

    QCOMPARE(messages.ask("A question?", choices), answer);

    QCOMPARE(title, "Orvella");
    QCOMPARE(parent, &owner);
    // The box may arrange its buttons in its own order, so captions are compared as sorted lists.
    captions.sort();
    QStringList expected;
    for (const MessageBox::Choice &choice : choices)
        expected.append(choice.caption);
    expected.sort();
    QCOMPARE(captions, expected);
}

// A message about what was typed in a dialog shows over that dialog, not behind it over the owner.
void TestWidgetMessageBox::showsOverTheDialogInFront()
{
    QWidget owner;
    owner.show();
    WidgetMessageBox box(&owner);
    MessageBox &messages = box;
    QDialog dialog(&owner);
    QWidget *parent = nullptr;
    // The timer fires only after dialog.exec has started, so that dialog is the active modal when
    // show is called.
    QTimer::singleShot(0, &dialog, [&] {
        // This driver exists only inside the callback, so it handles just the box that show opens,
        // recording its parent and accepting it.
        const ModalDriver closer([&parent](QDialog *box) {
            parent = box->parentWidget();
            box->accept();
        });
        messages.show("About what was typed");
        // Accepting ends dialog.exec so the check below can run.
        dialog.accept();
    });
    dialog.exec();
    QCOMPARE(parent, &dialog);
}

QTEST_MAIN(TestWidgetMessageBox)
#include "test_widget_message_box.moc"
