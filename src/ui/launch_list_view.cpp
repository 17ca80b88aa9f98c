#include "ui/launch_list_view.h"

#include "core/launch/launch_list_model.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>

LaunchListView::LaunchListView(LaunchListModel &list, QWidget *parent) : QListView(parent), m_list(list)
{
    setModel(&list);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one height make a list of 32,767 entries lay out several times faster.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A horizontal scroll bar would cover part of the last row; an entry wider than the list shows
    // its start and its end, which tell paths apart best.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideMiddle);
    connect(&list, &LaunchListModel::currentIndexChanged, this, &LaunchListView::showCurrent);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &LaunchListView::takeSelection);
}

int LaunchListView::rowHeight() const
{
    // What the item delegate gives a row of one line of text; every row has this height.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
}

void LaunchListView::showCurrent(int position)
{
    // The selection shown comes from the list: it needs no passing back.
    const QScopedValueRollback showing(m_showingCurrent, true);
    if (position < 0) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_list.index(position);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void LaunchListView::takeSelection()
{
    if (m_showingCurrent)
        return;
    const QModelIndexList rows = selectionModel()->selectedRows();
    m_list.setCurrentIndex(rows.isEmpty() ? -1 : rows.first().row());
}

void LaunchListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit rightButtonPressed();
    // The list selects on the left button only.
    if (event->button() != Qt::LeftButton)
        return;
    QListView::mousePressEvent(event);
}

void LaunchListView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        emit deleteKeyPressed();
        return;
    }
    QListView::keyPressEvent(event);
}
