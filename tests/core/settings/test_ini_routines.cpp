/*
 * Checks IniRoutines against real files in a fresh temporary folder, with a RecordingMessageBox in
 * place of the dialogs, so each test can assert which messages the routines raise, if any. The
 * file-not-found cases run every routine against three kinds of unusable path. Each case expects
 * one exclamation message naming the path and the routine's display name, a failing result, and
 * the path left as it was. The other tests seed bytes with writeBytes, call routines, then compare
 * the file's bytes or the values read, and require that no message was shown.
 */
#include "core/settings/ini_routines.h"
#include "support/fakes.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

class TestIniRoutines : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fileNotFound_data();
    void fileNotFound();

    void missingSectionOrKeyReadsEmpty();
    void valuesReadBackWhole();
    void addToIniAddsAndReplaces();
    void deleteKeyValueAddsAnEmptyKey();
    void deletingMissingNamesChangesNothing();
    void deleteSectionAndKey();

private:
    QString iniPath() const { return m_dir->filePath("test.ini"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingMessageBox m_messages;
};

void TestIniRoutines::init()
{
    // A fresh QTemporaryDir for each test; replacing the pointer deletes the former folder and its
    // files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // m_messages is a member that lives across tests, so its record is cleared here; otherwise
    // each count of shown messages would include earlier tests.
    m_messages.shown.clear();
}

void TestIniRoutines::fileNotFound_data()
{
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");

    // The names the messages show stay as they always were, whatever the code calls the routines.
    const std::pair<const char *, const char *> routines[] = {{"getKeyValue", "GetKeyVal"},
                                                              {"addToIni", "AddToINI"},
                                                              {"deleteSection", "DeleteSection"},
                                                              {"deleteKey", "DeleteKey"},
                                                              {"deleteKeyValue", "DeleteKeyValue"}};
    // Five routines by three kinds gives 15 rows, named such as "addToIni, hidden".
    for (const auto &[routine, named] : routines) {
        for (const char *kind : {"missing", "hidden", "folder"})
            QTest::addRow("%s, %s", routine, kind) << QString(routine) << QString(kind) << QString(named);
    }
}

void TestIniRoutines::fileNotFound()
{
    QString error;
    QFETCH(QString, routine);
    QFETCH(QString, kind);
    QFETCH(QString, named);

    const QByteArray content("[S]\r\nk=stored\r\n");
    QString path = iniPath();
    // The hidden dot-file exists and holds a valid [S] section, yet it must still give the
    // not-found message; its bytes are checked at the end to prove nothing wrote to it.
    if (kind == "hidden") {
        path = m_dir->filePath(".hidden.ini");
        QVERIFY(writeBytes(path, content));
    } else if (kind == "folder") {
        // A folder named test.ini sits at the path itself, so the path exists but is no file.
        QVERIFY(QDir(m_dir->path()).mkdir("test.ini"));
    }

    IniRoutines ini(m_messages);
    // Sentinels that differ from what a failing call returns, so the checks below prove the call
    // ran and gave empty or false.
    QString read = "not called";
    bool written = true;
    // The final else covers deleteKeyValue.
    if (routine == "getKeyValue")
        read = ini.getKeyValue(path, "S", "k");
    else if (routine == "addToIni")
        written = ini.addToIni(path, "S", "k", "new", &error);
    else if (routine == "deleteSection")
        written = ini.deleteSection(path, "S", &error);
    else if (routine == "deleteKey")
        written = ini.deleteKey(path, "S", "k", &error);
    else
        written = ini.deleteKeyValue(path, "S", "k", &error);

    // Exactly one message: a routine that reported twice or not at all fails here.
    QCOMPARE(m_messages.shown.size(), 1);
    const RecordingMessageBox::Shown &shown = m_messages.shown.first();
    QCOMPARE(shown.text, "File not found: " + path + "\r\nPlease refer to code in function '" + named + "'");
    QCOMPARE(shown.title, QString("INI file not found"));
    QCOMPARE(shown.icon, MessageBox::Icon::Exclamation);

    if (routine == "getKeyValue")
        QCOMPARE(read, QString());
    else
        QVERIFY(!written);
    // Each kind must be left as found: no file created, the hidden file's bytes unchanged, the
    // folder still a folder.
    if (kind == "missing")
        QVERIFY(!QFileInfo::exists(path));
    else if (kind == "hidden")
        QCOMPARE(readBytes(path), content);
    else
        QVERIFY(QFileInfo(path).isDir());
}

void TestIniRoutines::missingSectionOrKeyReadsEmpty()
{
    QVERIFY(writeBytes(iniPath(), "[S]\r\nk=1\r\n"));
    IniRoutines ini(m_messages);
    QCOMPARE(ini.getKeyValue(iniPath(), "Other", "k"), QString());
    QCOMPARE(ini.getKeyValue(iniPath(), "S", "other"), QString());
    // Lookup ignores the letter case of both names, so "s" and "K" find k in [S].
    QCOMPARE(ini.getKeyValue(iniPath(), "s", "K"), QString("1"));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestIniRoutines::valuesReadBackWhole()
{
    QString error;
    const QString value = QString(300, u'v') + u'!';
    // An existing empty file, so addToIni must not report it missing; the 301-character value must
    // read back without being cut.
    QVERIFY(writeBytes(iniPath(), ""));
    IniRoutines ini(m_messages);
    QVERIFY2(ini.addToIni(iniPath(), "S", "k", value, &error), qPrintable(error));
    QCOMPARE(ini.getKeyValue(iniPath(), "S", "k"), value);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestIniRoutines::addToIniAddsAndReplaces()
{
    QString error;
    QVERIFY(writeBytes(iniPath(), "; keep\r\n[S]\r\nk=1\r\n"));
    IniRoutines ini(m_messages);
    QVERIFY2(ini.addToIni(iniPath(), "S", "k", "2", &error), qPrintable(error));
    QVERIFY2(ini.addToIni(iniPath(), "T", "j", "3", &error), qPrintable(error));
    // The first call replaces k in place and keeps the comment line; the second appends the
    // missing section T with its key at the end.
    QCOMPARE(readBytes(iniPath()), QByteArray("; keep\r\n[S]\r\nk=2\r\n[T]\r\nj=3\r\n"));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestIniRoutines::deleteKeyValueAddsAnEmptyKey()
{
    QString error;
    QVERIFY(writeBytes(iniPath(), "[S]\r\nk=1\r\n"));
    IniRoutines ini(m_messages);
    QVERIFY2(ini.deleteKeyValue(iniPath(), "S", "k", &error), qPrintable(error));
    QVERIFY2(ini.deleteKeyValue(iniPath(), "S", "new", &error), qPrintable(error));
    QVERIFY2(ini.deleteKeyValue(iniPath(), "T", "other", &error), qPrintable(error));
    // deleteKeyValue empties an existing value, adds a valueless key to a section lacking it, and
    // adds a missing section holding such a key.
    QCOMPARE(readBytes(iniPath()), QByteArray("[S]\r\nk=\r\nnew=\r\n[T]\r\nother=\r\n"));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestIniRoutines::deletingMissingNamesChangesNothing()
{
    QString error;
    // LF line ends: a rewrite with CR LF would change these bytes, so the compare shows nothing
    // was written.
    const QByteArray content("[S]\nk=1\n");
    QVERIFY(writeBytes(iniPath(), content));
    IniRoutines ini(m_messages);
    QVERIFY2(ini.deleteSection(iniPath(), "T", &error), qPrintable(error));
    QVERIFY2(ini.deleteKey(iniPath(), "S", "j", &error), qPrintable(error));
    QVERIFY2(ini.deleteKey(iniPath(), "T", "k", &error), qPrintable(error));
    QCOMPARE(readBytes(iniPath()), content);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestIniRoutines::deleteSectionAndKey()
{
    QString error;
    QVERIFY(writeBytes(iniPath(), "[S]\r\nk=1\r\nj=2\r\n[T]\r\nx=3\r\n"));
    IniRoutines ini(m_messages);
    // Names match in any letter case: "K" removes k, and "t" removes section T together with its
    // key x.
    QVERIFY2(ini.deleteKey(iniPath(), "S", "K", &error), qPrintable(error));
    QVERIFY2(ini.deleteSection(iniPath(), "t", &error), qPrintable(error));
    QCOMPARE(readBytes(iniPath()), QByteArray("[S]\r\nj=2\r\n"));
    QVERIFY(m_messages.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestIniRoutines)
#include "test_ini_routines.moc"
