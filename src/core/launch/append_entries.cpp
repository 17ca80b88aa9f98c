#include "core/launch/append_entries.h"

#include "core/launch/launch_list_model.h"
#include "core/platform/message_box.h"

bool appendEntries(LaunchListModel &list, const QStringList &entries, MessageBox &messages, QWidget *owner)
{
    for (const QString &entry : entries) {
        if (!list.append(entry)) {
            messages.show(owner,
                          QStringLiteral("The list is full: it holds at most %1 entries, so nothing more "
                                         "was added.")
                              .arg(LaunchListModel::kMaxEntries));
            return false;
        }
    }
    return true;
}
