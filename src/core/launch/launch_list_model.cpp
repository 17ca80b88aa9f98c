/*
 * Keeps the launch list's entries in a QStringList and the current position in one int, and tells
 * attached views of each row change through the model's begin and end calls. Every insertion goes
 * through insertEntries, which filters and caps the texts. Each edit then moves the current
 * position itself, while m_changingRows makes setCurrentIndex ignore calls that arrive during the
 * row change.
 */
#include "core/launch/launch_list_model.h"

#include "core/platform/one_line_text.h"

#include <algorithm>

LaunchListModel::LaunchListModel(QObject *parent) : QAbstractListModel(parent) {}

int LaunchListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LaunchListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return {};
    const QString &entry = m_entries.at(index.row());
    if (entry.size() <= kMaxShownLength)
        return entry;
    // A longer entry shows only its first and last 2048 characters: a 10000-character entry shows
    // characters 0 to 2047 and then 7952 to 9999.
    return entry.first(kMaxShownLength / 2) + entry.last(kMaxShownLength / 2);
}

void LaunchListModel::setCurrentIndex(int position)
{
    // While rows change, a view's selection model may report moves of its own; they are dropped
    // here, and the edit sets the position after the change.
    if (m_changingRows)
        return;
    if (position < 0 || position >= count())
        position = -1;
    if (position == m_current)
        return;
    m_current = position;
    emit currentIndexChanged(m_current);
}

bool LaunchListModel::append(const QString &text)
{
    return insertEntries(count(), {text}) == 1;
}

bool LaunchListModel::insert(int position, const QString &text)
{
    return insertEntries(position, {text}) == 1;
}

int LaunchListModel::insertEntries(int position, const QStringList &texts)
{
    QStringList taken;
    for (const QString &text : texts) {
        // The cap counts texts already taken in this call: with 32766 entries in the list, one
        // text is taken and the loop stops.
        if (count() + taken.size() >= kMaxEntries)
            break;
        // A list file keeps one entry a line: an entry that does not fit on one could never be saved.
        if (fitsOnOneLine(text))
            taken.append(text);
    }
    if (taken.isEmpty())
        return 0;
    m_changingRows = true;
    beginInsertRows({}, position, position + int(taken.size()) - 1);
    if (position == count())
        m_entries.append(taken);
    else
        m_entries = m_entries.mid(0, position) + taken + m_entries.mid(position);
    endInsertRows();
    m_changingRows = false;
    // Runs after m_changingRows is cleared, so the shift is not ignored. With entry 3 current, two
    // entries inserted at 1 make entry 5 current. An append lands past every entry and shifts
    // nothing.
    if (m_current >= position)
        setCurrentIndex(m_current + int(taken.size()));
    return int(taken.size());
}

void LaunchListModel::removeAt(int position)
{
    m_changingRows = true;
    beginRemoveRows({}, position, position);
    m_entries.removeAt(position);
    endRemoveRows();
    m_changingRows = false;
    if (m_current == position)
        setCurrentIndex(-1);
    else if (m_current > position)
        setCurrentIndex(m_current - 1);
}

void LaunchListModel::clear()
{
    m_changingRows = true;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    m_changingRows = false;
    // Sets m_current directly, and signals only when there was a current entry to lose.
    const bool hadCurrent = m_current != -1;
    m_current = -1;
    if (hadCurrent)
        emit currentIndexChanged(-1);
}

void LaunchListModel::replaceAll(const QStringList &entries)
{
    clear();
    insertEntries(0, entries);
}

void LaunchListModel::removeCurrentEntry()
{
    if (isEmpty() || m_current < 0)
        return;
    const int removed = m_current;
    removeAt(removed);
    // The entry before the removed one becomes current, or the new first entry when the first was
    // removed: removing current entry 2 selects entry 1.
    if (!isEmpty())
        setCurrentIndex(removed > 0 ? removed - 1 : 0);
}

void LaunchListModel::removeAllEntries()
{
    clear();
}

void LaunchListModel::moveCurrentUp()
{
    if (m_current <= 0)
        return;
    swapWithNext(m_current - 1);
    setCurrentIndex(m_current - 1);
}

void LaunchListModel::moveCurrentDown()
{
    if (m_current < 0 || m_current >= count() - 1)
        return;
    swapWithNext(m_current);
    setCurrentIndex(m_current + 1);
}

void LaunchListModel::swapWithNext(int position)
{
    m_entries.swapItemsAt(position, position + 1);
    // Both rows change in place, and no rows move, so views keep their rows.
    emit dataChanged(index(position), index(position + 1));
}
