/*
 * Drives the real Qt file chooser that QtFileDialogs::chooseFiles opens. ModalDriver hands the
 * modal dialog to a callback, which sets the start folder, types into the name box and presses
 * Return. pathsOf splits the returned selection text into full paths with countSelectedFiles and
 * selectedFilePath. In the table, "@" in the typed text and the expected paths stands for the
 * temporary folder and is replaced before use.
 */
#include "core/launch/selection_text.h"
#include "support/file_helpers.h"
#include "support/modal_driver.h"
#include "support/temporary_config_folder.h"
#include "ui/platform/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TestFileChooserDialog : public QObject
{
    Q_OBJECT

private slots:
    void typedNamesComeBackWhole_data();
    void typedNamesComeBackWhole();
    void cancelChoosesNothing();

private:
    const TemporaryConfigFolder m_configFolder;
};

namespace {

// The full paths a selection text names, as the add-files command reads them.
QStringList pathsOf(const QString &selection)
{
    QStringList paths;
    // An empty selection (a cancel) gives no paths without asking for a count.
    if (selection.isEmpty())
        return paths;
    // Selected files are numbered from 1, so i runs from 1 to the count inclusive.
    for (int i = 1; i <= countSelectedFiles(selection); ++i)
        paths.append(QDir::fromNativeSeparators(selectedFilePath(selection, i)));
    return paths;
}

} // namespace

void TestFileChooserDialog::typedNamesComeBackWhole_data()
{
    // In the texts, "@" stands for the test's folder. The dialog starts in "folder".
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    // The ".." steps must come back resolved: "Sub Dir/../../music/b.mp3" ends up as
    // "@/music/b.mp3".
    QTest::newRow("full paths typed in another folder")
        << "docs/Sub Dir"
        << "\"@/docs/a.txt\" \"@/docs/Sub Dir/../../music/b.mp3\""
        << QStringList{"@/docs/a.txt", "@/music/b.mp3"};
    // "linked" is a symbolic link to store/deep/lists, and the expected paths keep the link name
    // instead of the target.
    QTest::newRow("names in a folder reached through a link")
        << "linked"
        << "\"c.txt\" \"d.txt\"" << QStringList{"@/linked/c.txt", "@/linked/d.txt"};
    QTest::newRow("files picked with a folder")
        << "docs"
        << "\"Sub Dir\" \"a.txt\"" << QStringList{"@/docs/Sub Dir", "@/docs/a.txt"};
    // Without surrounding quotes, the whole text, inner quotes included, is one file name.
    QTest::newRow("a name holding quotes") << "docs"
                                           << "say \"hi\".txt" << QStringList{"@/docs/say \"hi\".txt"};
    QTest::newRow("a missing name is still returned") << "docs"
                                                      << "new.txt" << QStringList{"@/docs/new.txt"};
}

void TestFileChooserDialog::typedNamesComeBackWhole()
{
    QFETCH(QString, folder);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QVERIFY(QDir(root).mkpath("docs/Sub Dir"));
    QVERIFY(QDir(root).mkpath("music"));
    QVERIFY(QDir(root).mkpath("store/deep/lists"));
    for (const char *name : {"docs/a.txt", "music/b.mp3", "docs/say \"hi\".txt", "store/deep/lists/c.txt",
                             "store/deep/lists/d.txt"})
        QVERIFY(writeBytes(root + '/' + name, "x"));
    // This link is the folder that the "linked" row starts in.
    QVERIFY(QFile::link(root + "/store/deep/lists", root + "/linked"));

    bool shown = false;
    ModalDriver driver([&](QDialog *modal) {
        shown = true;
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->setDirectory(root + '/' + folder);
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        // typed is copied before replace because replace edits the string in place.
        name->setText(QString(typed).replace('@', root));
        QTest::keyClick(name, Qt::Key_Return);
    });
    QtFileDialogs dialogs;
    const QStringList chosen = pathsOf(dialogs.chooseFiles());

    // This confirms that the callback ran, so the paths came from the dialog.
    QVERIFY(shown);
    QCOMPARE(chosen, expected.replaceInStrings("@", root));
}

void TestFileChooserDialog::cancelChoosesNothing()
{
    bool shown = false;
    ModalDriver driver([&shown](QDialog *modal) {
        shown = true;
        modal->reject();
    });
    QtFileDialogs dialogs;
    // Rejecting the dialog yields an empty selection text.
    QCOMPARE(dialogs.chooseFiles(), QString());
    QVERIFY(shown);
}

QTEST_MAIN(TestFileChooserDialog)
#include "test_file_chooser_dialog.moc"
