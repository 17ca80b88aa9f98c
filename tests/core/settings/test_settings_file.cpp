/*
 * Checks SettingsFile, which builds its path from AppState's dataPath and reads and writes keys
 * there by the StoredSettings section and key names. The tests cover the path it builds, several
 * keys kept across each other's writes, and a data folder that does not exist.
 */
#include "core/settings/app_state.h"
#include "core/settings/settings_file.h"
#include "core/settings/stored_settings.h"
#include "support/file_helpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace StoredSettings;

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void liesInTheDataFolder();
    void keysSurviveEachOthersWrites();
    void missingDataFolderFailsWithAReason();
};

void TestSettingsFile::liesInTheDataFolder()
{
    AppState state;
    state.dataPath = "/data/Orvella/";
    // dataPath already ends in a slash, and only the file name is appended.
    QCOMPARE(SettingsFile(state).path(), QString("/data/Orvella/settings.ini"));
}

void TestSettingsFile::keysSurviveEachOthersWrites()
{
    QString error;
    QTemporaryDir dir;
    AppState state;
    state.dataPath = dir.path() + '/';
    SettingsFile settings(state);

    QCOMPARE(settings.value(kOptionsSection, kOpenListKey), QString());
    // A read of a missing file gives empty and does not create it.
    QVERIFY(!QFile::exists(settings.path()));

    QVERIFY2(settings.setValue(kDelaySection, kDelayKey, "25", &error), qPrintable(error));
    // The first write makes the file holding only that section and key, with CR LF line ends.
    QCOMPARE(readBytes(settings.path()), QByteArray("[Delay]\r\nupdownDelay=25\r\n"));
    QVERIFY2(settings.setValue(kOptionsSection, kOpenListKey, "0", &error), qPrintable(error));
    QVERIFY2(settings.setValue(kOptionsSection, kAutoCloseKey, "1", &error), qPrintable(error));
    QVERIFY2(settings.setValue(kCurrentFileSection, kFileKey, kUntitledMarker, &error), qPrintable(error));
    // Writing kOpenListKey a second time replaces it, and the reads below show every earlier key
    // kept through the writes between.
    QVERIFY2(settings.setValue(kOptionsSection, kOpenListKey, "1", &error), qPrintable(error));

    QCOMPARE(settings.value(kOptionsSection, kOpenListKey), QString("1"));
    QCOMPARE(settings.value(kOptionsSection, kAutoCloseKey), QString("1"));
    QCOMPARE(settings.value(kDelaySection, kDelayKey), QString("25"));
    QCOMPARE(settings.value(kCurrentFileSection, kFileKey), kUntitledMarker);
}

void TestSettingsFile::missingDataFolderFailsWithAReason()
{
    QTemporaryDir dir;
    AppState state;
    state.dataPath = dir.filePath("missing/");
    SettingsFile settings(state);
    QString error;
    // The missing folder is not made: the write fails with a reason, and the read after it gives
    // empty.
    QVERIFY(!settings.setValue(kDelaySection, kDelayKey, "5", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(settings.value(kDelaySection, kDelayKey), QString());
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
