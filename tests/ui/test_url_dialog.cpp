/*
 * Qt Test cases that drive UrlDialog with simulated keys and mouse clicks and compare the entries
 * it hands to its callback against expected lists. Most cases build a fresh dialog through
 * Fixture, find the scheme combo box, address field and buttons with the dialog_controls helpers,
 * type or paste text, then accept or close. Data-driven cases pair each `_data` function, which
 * declares columns and rows, with a body that fetches one row per run. Messages go to a
 * RecordingMessageBox, so a refusal is counted without a real modal box. The last case runs the
 * dialog's own modal loop and feeds it keys from a queued single-shot timer.
 */
#include "support/dialog_controls.h"
#include "support/fakes.h"
#include "support/modal_driver.h"
#include "ui/app_icon.h"
#include "ui/url_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Each private slot is a test that QTEST_MAIN runs in declaration order, and each `_data` slot
// supplies rows to the slot of the same name without the suffix.
class TestUrlDialog : public QObject
{
    Q_OBJECT

private slots:
    void freshDialog();
    void tabOrderStartsAtAddress();
    void accepting_data();
    void accepting();
    void addressALineCannotHoldIsRefusedAndKept_data();
    void addressALineCannotHoldIsRefusedAndKept();
    void escapeDoesNotClose();
    void enterInSchemeFieldDoesNotAccept();
    void closingAddsNothing_data();
    void closingAddsNothing();
    void everyShowingStartsAfresh();
    void execEndsWithEnter();
};

namespace {

// A dialog whose accepted entries are recorded, shown the way the main window shows it.
struct Fixture
{
    // Entries in the order the dialog passed them to its callback, so a test can check both
    // content and count.
    QStringList added;
    RecordingMessageBox messages;
    // Members initialize in declaration order, so `added` and `messages` exist before the dialog
    // that uses them. The lambda captures `this`, so entries land in this Fixture's list.
    UrlDialog dialog{nullptr, messages, [this](const QString &entry) { added << entry; }};

    // Shown but not run with exec, so each test can poke at it and still read visibility and the
    // result code afterwards.
    Fixture() { dialog.show(); }
};

} // namespace

void TestUrlDialog::freshDialog()
{
    Fixture f;
    UrlDialog &d = f.dialog;
    QCOMPARE(d.windowTitle(), QStringLiteral("URL"));
    QCOMPARE(d.size(), QSize(619, 92));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Rendered 48-pixel images are compared because two icons cannot be compared for equality
    // directly.
    QCOMPARE(d.windowIcon().pixmap(48).toImage(), appIcon().pixmap(48).toImage());

    QVERIFY(schemeBox(d));
    QVERIFY(addressEdit(d));
    QVERIFY(okButton(d));
    QVERIFY(cancelButton(d));

    QVERIFY(schemeBox(d)->isEditable());
    QCOMPARE(schemeBox(d)->count(), 2);
    QCOMPARE(schemeBox(d)->itemText(0), QStringLiteral("http://"));
    QCOMPARE(schemeBox(d)->itemText(1), QStringLiteral("https://"));
    QCOMPARE(schemeBox(d)->currentText(), QStringLiteral("https://"));
    QCOMPARE(addressEdit(d)->text(), QString());

    QCOMPARE(schemeBox(d)->geometry(), QRect(16, 18, 73, 21));
    QCOMPARE(addressEdit(d)->geometry(), QRect(96, 16, 513, 25));
    QCOMPARE(okButton(d)->geometry(), QRect(440, 48, 80, 33));
    QCOMPARE(cancelButton(d)->geometry(), QRect(528, 48, 80, 33));
    QCOMPARE(okButton(d)->text(), QStringLiteral("OK"));
    QCOMPARE(okButton(d)->toolTip(), QStringLiteral("OK"));
    QCOMPARE(cancelButton(d)->text(), QStringLiteral("Cancel"));
    QCOMPARE(cancelButton(d)->toolTip(), QStringLiteral("Cancel"));
    // Neither button is marked default. The Enter checks below rely on Enter accepting from the
    // address box while doing nothing in the scheme field.
    QVERIFY(!okButton(d)->isDefault());
    QVERIFY(!cancelButton(d)->isDefault());
}

void TestUrlDialog::tabOrderStartsAtAddress()
{
    Fixture f;
    // Focus is only reported once the window is active, so the test waits for activation before
    // reading it.
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    QCOMPARE(QApplication::focusWidget(), addressEdit(f.dialog));

    // Four Tab presses make a full cycle: OK, Cancel, scheme box, then back to the address field
    // where focus started.
    const QList<QWidget *> order{okButton(f.dialog), cancelButton(f.dialog), schemeBox(f.dialog),
                                 addressEdit(f.dialog)};
    for (QWidget *expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The editable combo box's own text field stands for the combo box.
        if (focus && focus->parentWidget() == schemeBox(f.dialog))
            focus = schemeBox(f.dialog);
        QCOMPARE(focus, expected);
    }
}

void TestUrlDialog::accepting_data()
{
    QTest::addColumn<QString>("scheme"); // typed over the scheme field's text; null leaves it alone
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("accept"); // "enter" in the address box, or "ok"
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("default scheme") << QString() << "example.org/a"
                                    << "enter" << none << QStringList{"https://example.org/a"};
    QTest::newRow("OK button") << QString() << "example.org"
                               << "ok" << none << QStringList{"https://example.org"};
    QTest::newRow("typed scheme used as typed") << "FTP://"
                                                << "example.org"
                                                << "enter" << none << QStringList{"FTP://example.org"};
    QTest::newRow("typed scheme prefix not completed") << "h"
                                                       << "x"
                                                       << "enter" << none << QStringList{"hx"};
    QTest::newRow("emptied scheme") << ""
                                    << "example.org"
                                    << "ok" << none << QStringList{"example.org"};
    // An address that already starts with a scheme gets no prefix added.
    QTest::newRow("address with its own scheme taken as it stands")
        << QString() << "http://example.org"
        << "enter" << none << QStringList{"http://example.org"};
    QTest::newRow("address with the chosen scheme taken as it stands")
        << QString() << "https://example.com"
        << "ok" << none << QStringList{"https://example.com"};
    QTest::newRow("a host and port is no scheme")
        << QString() << "localhost:8080/x"
        << "enter" << none << QStringList{"https://localhost:8080/x"};
    // Spaces are trimmed at both ends only, so "  example.org/a b  " becomes "example.org/a b"
    // before the prefix.
    QTest::newRow("spaces around dropped, inside kept")
        << QString() << "  example.org/a b  "
        << "enter" << none << QStringList{"https://example.org/a b"};
    QTest::newRow("empty address") << QString() << ""
                                   << "enter" << none << QStringList{};
    // Blank addresses add nothing, yet the dialog still closes with Accepted, as the checks at the
    // end of accepting show.
    QTest::newRow("spaces only") << "ftp://"
                                 << "    "
                                 << "ok" << none << QStringList{};
    QTest::newRow("tabs only are not blank") << QString() << "\t\t"
                                             << "enter" << none << QStringList{"https://\t\t"};
    QTest::newRow("Shift+Enter") << QString() << "a.example"
                                 << "enter" << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << QStringList{"https://a.example"};
    QTest::newRow("Ctrl+Enter") << QString() << "a.example"
                                << "enter" << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << QStringList{"https://a.example"};
    // 15 prefix characters plus 40,000 'x' make 40,015 characters, which must arrive with none cut
    // off.
    const QString longAddress = "example.org/?q=" + QString(40000, u'x');
    QTest::newRow("an address of 40,000 characters, whole")
        << QString() << longAddress << "ok" << none << QStringList{"https://" + longAddress};
}

void TestUrlDialog::accepting()
{
    QFETCH(QString, scheme);
    QFETCH(QString, address);
    QFETCH(QString, accept);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);

    Fixture f;
    QLineEdit *schemeField = schemeBox(f.dialog)->lineEdit();
    // isNull, not isEmpty, separates "leave the scheme alone" from "clear it".
    if (!scheme.isNull()) {
        // Typed with the focus in the field, where completion would act.
        QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
        schemeField->setFocus();
        QTest::keyClick(schemeField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(schemeField, Qt::Key_Backspace);
        QTest::keyClicks(schemeField, scheme);
    }
    // A tab cannot be typed into a text box (the key moves the focus); it arrives by pasting, as
    // do long addresses.
    if (address.contains(u'\t') || address.size() > 100)
        addressEdit(f.dialog)->insert(address);
    else
        QTest::keyClicks(addressEdit(f.dialog), address);

    if (accept == "ok")
        QTest::mouseClick(okButton(f.dialog), Qt::LeftButton);
    else
        QTest::keyClick(addressEdit(f.dialog), Qt::Key_Return, modifiers);

    // Blank rows expect an empty list but still the hidden, Accepted state.
    QCOMPARE(f.added, expected);
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
}

void TestUrlDialog::addressALineCannotHoldIsRefusedAndKept_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("shown");

    // In the shown text, line breaks appear as ↵ and NUL as "[NUL]". CR LF in the "CR LF" row
    // collapses to a single ↵.
    QTest::newRow("line feed of a triple-click copy, Enter") << "example.com/page\n"
                                                             << "enter"
                                                             << "https://example.com/page\u21b5";
    QTest::newRow("line feed of a triple-click copy, OK") << "example.com/page\n"
                                                          << "ok"
                                                          << "https://example.com/page\u21b5";
    QTest::newRow("carriage return inside") << "example.com/\rpage"
                                            << "enter"
                                            << "https://example.com/\u21b5page";
    QTest::newRow("CR LF") << "example.com/page\r\n"
                           << "ok"
                           << "https://example.com/page\u21b5";
    QTest::newRow("NUL") << QString("example.com/") + QChar::Null + "page"
                         << "enter"
                         << "https://example.com/[NUL]page";
}

// A list file holds one entry a line, so such an entry could never be saved. The dialog says so
// once and stays open with the address, so the user can mend it.
void TestUrlDialog::addressALineCannotHoldIsRefusedAndKept()
{
    QFETCH(QString, pasted);
    QFETCH(QString, accept);
    QFETCH(QString, shown);
    Fixture f;
    // Line breaks and NUL cannot be typed into a line edit, so they are inserted directly. The
    // next check confirms the field kept them.
    addressEdit(f.dialog)->insert(pasted);
    QCOMPARE(addressEdit(f.dialog)->text(), pasted);

    if (accept == "ok")
        QTest::mouseClick(okButton(f.dialog), Qt::LeftButton);
    else
        QTest::keyClick(addressEdit(f.dialog), Qt::Key_Return);

    QVERIFY(f.added.isEmpty());
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(addressEdit(f.dialog)->text(), pasted);
    // Exactly one message per refused attempt, whichever way it was made.
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown.first().text,
             "A list file holds one entry per line, so this address, which holds a line break (shown as "
             "\u21b5) or a NUL character (shown as [NUL]), cannot be added:\n\n" +
                 shown + "\n\nPlease remove it and press OK again.");

    // Once the text is mended, Enter accepts. The message count stays at one, so the valid entry
    // raises no second box.
    addressEdit(f.dialog)->setText("example.com/page");
    QTest::keyClick(addressEdit(f.dialog), Qt::Key_Return);
    QCOMPARE(f.added, QStringList{"https://example.com/page"});
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.messages.shown.size(), 1);
}

void TestUrlDialog::escapeDoesNotClose()
{
    Fixture f;
    QTest::keyClicks(addressEdit(f.dialog), "example.org");
    // Escape is sent to the address field, the scheme field, the Cancel button and the dialog
    // itself. None of them may close it or lose the typed text.
    QTest::keyClick(addressEdit(f.dialog), Qt::Key_Escape);
    QTest::keyClick(schemeBox(f.dialog)->lineEdit(), Qt::Key_Escape);
    QTest::keyClick(cancelButton(f.dialog), Qt::Key_Escape);
    QTest::keyClick(&f.dialog, Qt::Key_Escape);

    QVERIFY(f.dialog.isVisible());
    QVERIFY(f.added.isEmpty());
    QCOMPARE(addressEdit(f.dialog)->text(), QStringLiteral("example.org"));
}

void TestUrlDialog::enterInSchemeFieldDoesNotAccept()
{
    Fixture f;
    QLineEdit *schemeField = schemeBox(f.dialog)->lineEdit();
    QTest::keyClicks(addressEdit(f.dialog), "example.org");
    QTest::keyClick(schemeField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(schemeField, "ftp://");
    // Both Return and keypad Enter are tried in the scheme field.
    QTest::keyClick(schemeField, Qt::Key_Return);
    QTest::keyClick(schemeField, Qt::Key_Enter, Qt::KeypadModifier);

    QVERIFY(f.dialog.isVisible());
    QVERIFY(f.added.isEmpty());
    QCOMPARE(schemeBox(f.dialog)->currentText(), QStringLiteral("ftp://"));
    // The count stays at 2, so Enter did not add the typed scheme to the drop-down list.
    QCOMPARE(schemeBox(f.dialog)->count(), 2);

    QTest::keyClick(addressEdit(f.dialog), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.added, QStringList{"ftp://example.org"});
}

void TestUrlDialog::closingAddsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Enter on Cancel") << "enter on cancel";
    QTest::newRow("close box") << "close";
}

// Three ways out of the dialog, none of which may add the typed address.
void TestUrlDialog::closingAddsNothing()
{
    QFETCH(QString, how);
    Fixture f;
    QTest::keyClicks(addressEdit(f.dialog), "example.org");
    if (how == "cancel")
        QTest::mouseClick(cancelButton(f.dialog), Qt::LeftButton);
    else if (how == "enter on cancel")
        QTest::keyClick(cancelButton(f.dialog), Qt::Key_Return);
    else
        QVERIFY(f.dialog.close());

    QVERIFY(!f.dialog.isVisible());
    QVERIFY(f.added.isEmpty());
}

void TestUrlDialog::everyShowingStartsAfresh()
{
    QStringList added;
    RecordingMessageBox messages;
    const auto append = [&added](const QString &entry) { added << entry; };
    for (int showing = 0; showing < 2; ++showing) {
        UrlDialog dialog(nullptr, messages, append);
        dialog.show();
        QCOMPARE(addressEdit(dialog)->text(), QString());
        QCOMPARE(schemeBox(dialog)->currentText(), QStringLiteral("https://"));
        schemeBox(dialog)->setCurrentIndex(0);
        QTest::keyClicks(addressEdit(dialog), "example.org");
        QTest::keyClick(addressEdit(dialog), Qt::Key_Return);
    }
    QCOMPARE(added, (QStringList{"http://example.org", "http://example.org"}));
}

// exec blocks in its own event loop, so the typing has to come from an event queued before the
// call.
void TestUrlDialog::execEndsWithEnter()
{
    QStringList added;
    RecordingMessageBox messages;
    UrlDialog dialog(nullptr, messages, [&added](const QString &entry) { added << entry; });
    ModalSafetyTimer safety;
    // A zero-delay single shot runs once exec's loop starts processing events. Using the dialog as
    // context object drops the callback if the dialog is gone.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::keyClicks(addressEdit(dialog), "example.org");
        QTest::keyClick(addressEdit(dialog), Qt::Key_Return);
    });

    // Return in the address field must end exec with Accepted.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The safety timer still reports active after exec has returned, tying the return to the
    // queued Enter.
    QVERIFY(safety.isActive());
    QCOMPARE(added, QStringList{"https://example.org"});
}

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestUrlDialog)
#include "test_url_dialog.moc"
