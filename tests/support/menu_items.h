#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

// A menu's items as a user sees them: by their captions, in order.

inline QStringList captions(const QMenu &menu)
{
    QStringList result;
    for (const QAction *item : menu.actions())
        result.append(item->text());
    return result;
}

// The first item of the menu with this caption, or none.
inline QAction *menuItem(const QMenu &menu, const QString &caption)
{
    for (QAction *item : menu.actions()) {
        if (item->text() == caption)
            return item;
    }
    return nullptr;
}
