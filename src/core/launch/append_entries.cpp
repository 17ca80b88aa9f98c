/*
 * Appends entries to the launch list in order, gathering those that do not fit on one line into a
 * single message.
 */
#include "core/launch/append_entries.h"

#include "core/launch/launch_list_model.h"
#include "core/platform/message_box.h"
#include "core/platform/one_line_text.h"

bool appendEntries(LaunchListModel &list, const QStringList &entries, MessageBox &messages)
{
    QStringList leftOut;
    bool full = false;
    for (const QString &entry : entries) {
        if (!fitsOnOneLine(entry))
            leftOut.append(shownOnOneLine(entry));
        else if (!list.append(entry)) {
            full = true;
            // Once the list refuses an entry, later entries are neither appended nor checked, so
            // only entries before the refusal can appear in the left-out message.
            break;
        }
    }
    if (!leftOut.isEmpty())
        messages.show(QStringLiteral("A list file holds one entry per line, so these entries, which "
                                     "hold %1, were not added:\n\n%2")
                          .arg(lineBreakOrNulAsShown(), leftOut.join(QLatin1Char('\n'))));
    if (full)
        messages.show(QStringLiteral("The list is full: it holds at most %1 entries, so nothing more "
                                     "was added.")
                          .arg(LaunchListModel::kMaxEntries));
    return !full;
}
