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
    QCOMPARE(SettingsFile(state).path(), QString("/data/Orvella/settings.ini"));
}

void TestSettingsFile::keysSurviveEachOthersWrites()
{
    QTemporaryDir dir;
    AppState state;
    state.dataPath = dir.path() + '/';
    SettingsFile settings(state);

    QCOMPARE(settings.ReadIni(kOptionsSection, kOpenListKey), QString());
    QVERIFY(!QFile::exists(settings.path()));

    QVERIFY(settings.SaveIni(kDelaySection, kDelayKey, "25"));
    QCOMPARE(readBytes(settings.path()), QByteArray("[Delay]\r\nupdownDelay=25\r\n"));
    QVERIFY(settings.SaveIni(kOptionsSection, kOpenListKey, "0"));
    QVERIFY(settings.SaveIni(kOptionsSection, kAutoCloseKey, "1"));
    QVERIFY(settings.SaveIni(kCurrentFileSection, kFileKey, kUntitledMarker));
    QVERIFY(settings.SaveIni(kOptionsSection, kOpenListKey, "1"));

    QCOMPARE(settings.ReadIni(kOptionsSection, kOpenListKey), QString("1"));
    QCOMPARE(settings.ReadIni(kOptionsSection, kAutoCloseKey), QString("1"));
    QCOMPARE(settings.ReadIni(kDelaySection, kDelayKey), QString("25"));
    QCOMPARE(settings.ReadIni(kCurrentFileSection, kFileKey), kUntitledMarker);
}

void TestSettingsFile::missingDataFolderFailsWithAReason()
{
    QTemporaryDir dir;
    AppState state;
    state.dataPath = dir.filePath("missing/");
    SettingsFile settings(state);
    QString error;
    QVERIFY(!settings.SaveIni(kDelaySection, kDelayKey, "5", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(settings.ReadIni(kDelaySection, kDelayKey), QString());
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
