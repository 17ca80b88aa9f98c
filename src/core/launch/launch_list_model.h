#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The ordered entries of the launch list and its one current entry (-1 for none).
// Appending never changes the current entry; inserting at or before it, or removing an entry
// before it, keeps the same entry current; removing the current entry or clearing leaves none.
// Every entry comes in through one door, which refuses text a list file could not keep.
class LaunchListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The most entries a list holds; a list file is read no further.
    static constexpr int kMaxEntries = 32767;
    // The most characters of an entry the list shows: laying out a far longer line, as a list file
    // of one huge line gives, would freeze the window for seconds at every paint. No screen is
    // this wide: a longer entry shows its start and its end, which the view elides in the middle.
    static constexpr int kMaxShownLength = 4096;

    explicit LaunchListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool isFull() const { return count() >= kMaxEntries; }
    const QString &entry(int position) const { return m_entries.at(position); }
    const QStringList &entries() const { return m_entries; }

    int currentIndex() const { return m_current; }
    // Any position outside the list means no current entry.
    void setCurrentIndex(int position);

    // False, and nothing added, when the list is full or cannot hold the text.
    bool append(const QString &text);
    bool insert(int position, const QString &text);
    void removeAt(int position);
    void clear();
    // Clears, then appends the entries; entries it cannot hold and those beyond the cap are not taken.
    void replaceAll(const QStringList &entries);

    // Whether the entries differ from those last loaded from the list's file or saved there, as
    // told by markUnmodified. Edits that undo each other leave nothing to save.
    bool isModified() const { return m_entries != m_unmodifiedEntries; }
    void markUnmodified() { m_unmodifiedEntries = m_entries; }

    void removeCurrentEntry();
    void removeAllEntries();
    void moveCurrentUp();
    void moveCurrentDown();

signals:
    void currentIndexChanged(int position);

private:
    // The one door: inserts at position those of texts the list can hold, as many as there is
    // room for. Returns how many were taken.
    int insertEntries(int position, const QStringList &texts);
    void swapWithNext(int position);

    QStringList m_entries;
    int m_current = -1;
    // While rows are inserted or removed, a view's selection model reports current-index moves
    // of its own; they must not overwrite the list's rules.
    bool m_changingRows = false;
    // Shares the strings with m_entries: a copy costs nothing until an edit.
    QStringList m_unmodifiedEntries;
};
