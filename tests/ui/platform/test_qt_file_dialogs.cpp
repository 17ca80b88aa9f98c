/*
 * Exercises Save As through the real QFileDialog. SaveAsFixture wires an untitled list holding
 * "/new" into ListFileCommands together with QtFileDialogs; saveAs then types a name into the
 * dialog and presses Return. A zero-delay timer queued before the key press answers any replace
 * question and records its text. If the dialog is still visible afterwards, saveAs records the
 * name it shows and rejects it. The table rows cover which typed names raise a question about the
 * .orvl file that would be written.
 */
#include "core/launch/launch_list_model.h"
#include "core/launch/list_file_commands.h"
#include "core/settings/app_state.h"
#include "core/settings/settings_file.h"
#include "support/fakes.h"
#include "support/file_helpers.h"
#include "support/modal_driver.h"
#include "support/temporary_config_folder.h"
#include "ui/platform/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestQtFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void saveAsAsksBeforeReplacingTheFileWritten_data();
    void saveAsAsksBeforeReplacingTheFileWritten();

private:
    const TemporaryConfigFolder m_configFolder;
};

namespace {

// File > Save As over the real dialog, with the name typed into its file name box and Enter.
// A replace question is answered as given; a dialog still open afterwards is cancelled.
struct SaveAsFixture
{
    SaveAsFixture()
    {
        state.dataPath = dir.path() + "/";
        // The list starts untitled, so a save that writes nothing leaves currentListPath at
        // kUntitledMarker, as checked later.
        state.currentListPath = kUntitledMarker;
        list.replaceAll({"/new"});
    }

    void saveAs(const QString &typed, QMessageBox::StandardButton answer)
    {
        ModalDriver driver([this, typed, answer](QDialog *dialog) {
            QVERIFY(qobject_cast<QFileDialog *>(dialog));
            auto *nameEdit = dialog->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(nameEdit);
            nameEdit->setText(dir.filePath(typed));
            // The Return press opens the question modally, so this timer, queued before the press,
            // fires inside that question's event loop and finds it as the active modal widget.
            QTimer::singleShot(0, dialog, [this, answer] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(answer)->click();
                }
            });
            QTest::keyClick(nameEdit, Qt::Key_Return);
            // After No the file dialog stays open; after Yes, or when there was no question, it
            // has already closed.
            if (dialog->isVisible()) {
                nameShownAfter = nameEdit->text();
                dialog->reject();
            }
        });
        commands.saveAs(dialogs);
    }

    QTemporaryDir dir;
    AppState state;
    LaunchListModel list;
    SettingsFile settings{state};
    RecordingMessageBox messages;
    QtFileDialogs dialogs;
    // The trailing callback takes a path and does nothing in these tests.
    ListFileCommands commands{state, list, settings, messages, [](const QString &) {}};
    QString question;
    QString nameShownAfter;
};

} // namespace

void TestQtFileDialogs::saveAsAsksBeforeReplacingTheFileWritten_data()
{
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("written"); // the file written, or empty for none

    const auto no = QMessageBox::No;
    const auto yes = QMessageBox::Yes;
    // Typing "work" gets ".orvl" added, which lands on the existing work.orvl, so the question
    // appears.
    QTest::newRow("no extension typed, no") << "work.orvl"
                                            << "work" << no << "";
    QTest::newRow("no extension typed, yes") << "work.orvl"
                                             << "work" << yes << "work.orvl";
    QTest::newRow("extension typed, no") << "work.orvl"
                                         << "work.orvl" << no << "";
    // Typing "work.txt" would write work.txt.orvl, so the question names that file and not the one
    // typed.
    QTest::newRow("other extension: the list file it gets, no") << "work.txt.orvl"
                                                                << "work.txt" << no << "";
    QTest::newRow("other extension: the list file it gets, yes") << "work.txt.orvl"
                                                                 << "work.txt" << yes << "work.txt.orvl";
    // Only work.txt exists, so there is no question and work.txt.orvl is written beside it.
    QTest::newRow("other extension: only the file named exists") << "work.txt"
                                                                 << "work.txt" << no << "work.txt.orvl";
    QTest::newRow("new name") << "other.orvl"
                              << "new" << no << "new.orvl";
}

void TestQtFileDialogs::saveAsAsksBeforeReplacingTheFileWritten()
{
    QFETCH(QString, present);
    QFETCH(QString, typed);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, written);
    SaveAsFixture f;
    QVERIFY(writeBytes(f.dir.filePath(present), "/old\r\n"));
    // A question is expected only when the existing file is a list file whose name begins with
    // what was typed. For example, present "work.txt.orvl" with typed "work.txt" gives true, while
    // present "other.orvl" with typed "new" gives false.
    const bool asks = present.endsWith(".orvl") && present.startsWith(typed);

    f.saveAs(typed, answer);

    // The question text is empty exactly when none was expected; on failure it is printed.
    QVERIFY2(f.question.isEmpty() != asks, qPrintable(f.question));
    if (asks) {
        QVERIFY2(f.question.startsWith(present + " already exists."), qPrintable(f.question));
        // No goes back to the dialog, which shows the name that would be written.
        QCOMPARE(f.nameShownAfter.isEmpty(), answer == QMessageBox::Yes);
        // After No, the name box holds the full path of the file that would be written, for
        // example work.orvl even though only "work" was typed.
        if (answer == QMessageBox::No)
            QCOMPARE(QFileInfo(f.nameShownAfter).fileName(), present);
    }
    // The existing file holds "/new" only when it is the file written; otherwise it keeps "/old".
    QCOMPARE(readBytes(f.dir.filePath(present)), QByteArray(written == present ? "/new\r\n" : "/old\r\n"));
    if (written.isEmpty()) {
        QCOMPARE(f.state.currentListPath, kUntitledMarker);
        // When nothing was written, the folder still holds just the file that was there before.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{present});
    } else {
        QCOMPARE(readBytes(f.dir.filePath(written)), QByteArray("/new\r\n"));
        // currentListPath is stored with native separators.
        QCOMPARE(f.state.currentListPath, QDir::toNativeSeparators(f.dir.filePath(written)));
    }
    // The replace question is a QMessageBox of its own, so nothing goes through the recording
    // message box.
    QVERIFY(f.messages.shown.isEmpty());
}

QTEST_MAIN(TestQtFileDialogs)
#include "test_qt_file_dialogs.moc"
