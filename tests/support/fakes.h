#pragma once

#include "platform/entry_opener.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"

#include <QList>
#include <QStringList>

class QWidget;

// Stand-ins for the desktop services: they record what the application asks of them.

class RecordingOpener : public EntryOpener
{
public:
    void open(const QString &entry, QWidget *owner) override
    {
        opened.append(entry);
        owners.append(owner);
    }
    QStringList opened;
    QList<QWidget *> owners;
};

class RecordingMessageBox : public MessageBox
{
public:
    struct Shown
    {
        QString text;
        QString title;
        Icon icon;
        QWidget *owner;
    };
    void show(QWidget *owner, const QString &text, const QString &title, Icon icon) override
    {
        shown.append({text, title, icon, owner});
    }
    QStringList texts() const
    {
        QStringList result;
        for (const Shown &s : shown)
            result.append(s.text);
        return result;
    }
    QList<Shown> shown;
};

// Answers each dialog with the next prepared answer; an empty answer is a cancel.
class ScriptedFileDialogs : public FileDialogs
{
public:
    QString openListFile(QWidget *) override { return next(openAnswers, "open"); }
    QString saveListFile(QWidget *) override { return next(saveAnswers, "save"); }
    QString chooseFiles(QWidget *) override { return next(fileAnswers, "files"); }
    QString chooseFolder(QWidget *, const QString &title) override
    {
        folderTitles.append(title);
        return next(folderAnswers, "folder");
    }

    QStringList openAnswers, saveAnswers, fileAnswers, folderAnswers;
    QStringList asked;
    QStringList folderTitles;

private:
    QString next(QStringList &answers, const char *kind)
    {
        asked.append(QString::fromLatin1(kind));
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};
