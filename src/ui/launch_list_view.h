#pragma once

#include <QListView>

class LaunchListModel;

// The list box of the launch list. Its selection follows the list's current entry and a
// user's left click or arrow key sets it; no other button selects. A right press opens a menu;
// Delete, with any modifier, asks for the current entry's removal.
class LaunchListView : public QListView
{
    Q_OBJECT

public:
    LaunchListView(LaunchListModel &list, QWidget *parent = nullptr);

    // The height of one row in pixels, with or without entries.
    int rowHeight() const;

signals:
    void rightButtonPressed();
    void deleteKeyPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showCurrent(int position);
    void takeSelection();

    LaunchListModel &m_list;
    bool m_showingCurrent = false;
};
