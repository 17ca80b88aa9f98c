#pragma once

#include "core/platform/entry_opener.h"
#include "core/platform/file_dialogs.h"
#include "core/platform/message_box.h"

#include <QList>
#include <QStringList>
#include <functional>

class QWidget;

// Stand-ins for the desktop services: they record what the application asks of them.

class RecordingOpener : public EntryOpener
{
public:
    void open(const QString &entry) override { opened.append(entry); }
    QStringList opened;
};

class RecordingMessageBox : public MessageBox
{
public:
    struct Shown
    {
        QString text;
        QString title;
        Icon icon;
    };
    void show(const QString &text, const QString &title, Icon icon) override
    {
        shown.append({text, title, icon});
    }
    QStringList texts() const
    {
        QStringList result;
        for (const Shown &s : shown)
            result.append(s.text);
        return result;
    }
    QList<Shown> shown;

    // Questions are answered with the next of the scripted answers; with none left, Cancel, as
    // closing the box would.
    struct Asked
    {
        QString text;
        QList<Choice> choices;
        QStringList captions() const
        {
            QStringList result;
            for (const Choice &choice : choices)
                result.append(choice.caption);
            return result;
        }
    };
    Answer ask(const QString &text, const QList<Choice> &choices) override
    {
        asked.append({text, choices});
        return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
    }
    QList<Answer> answers;
    QList<Asked> asked;
};

// Answers each dialog with the next prepared answer; an empty answer is a cancel. Records which
// dialog was asked for. whileShown, when set, runs before each answer: what
// happens while the dialog is open.
class ScriptedFileDialogs : public FileDialogs
{
public:
    QString openListFile() override { return next(openAnswers, "open"); }
    QString saveListFile() override { return next(saveAnswers, "save"); }
    QString chooseFiles() override { return next(fileAnswers, "files"); }
    QString chooseFolder(const QString &title) override
    {
        folderTitles.append(title);
        return next(folderAnswers, "folder");
    }

    QStringList openAnswers, saveAnswers, fileAnswers, folderAnswers;
    QStringList asked;
    QStringList folderTitles;
    std::function<void()> whileShown;

private:
    QString next(QStringList &answers, const char *kind)
    {
        asked.append(QString::fromLatin1(kind));
        if (whileShown)
            whileShown();
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};
