#include "core/launch/launch_list_model.h"

LaunchListModel::LaunchListModel(QObject *parent) : QAbstractListModel(parent) {}

int LaunchListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LaunchListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return {};
    return m_entries.at(index.row()).left(kMaxShownLength);
}

void LaunchListModel::setCurrentIndex(int position)
{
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
    if (isFull())
        return false;
    m_changingRows = true;
    beginInsertRows({}, count(), count());
    m_entries.append(text);
    endInsertRows();
    m_changingRows = false;
    return true;
}

void LaunchListModel::insert(int position, const QString &text)
{
    m_changingRows = true;
    beginInsertRows({}, position, position);
    m_entries.insert(position, text);
    endInsertRows();
    m_changingRows = false;
    if (m_current >= position)
        setCurrentIndex(m_current + 1);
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
    replaceAll({});
}

void LaunchListModel::replaceAll(const QStringList &entries)
{
    m_changingRows = true;
    beginResetModel();
    m_entries = entries.mid(0, kMaxEntries);
    endResetModel();
    m_changingRows = false;
    const bool hadCurrent = m_current != -1;
    m_current = -1;
    if (hadCurrent)
        emit currentIndexChanged(-1);
}

void LaunchListModel::removeCurrentEntry()
{
    if (isEmpty() || m_current < 0)
        return;
    const int removed = m_current;
    removeAt(removed);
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
    emit dataChanged(index(position), index(position + 1));
}
