#pragma once

#include <QWidget>

// An invisible area that reports a left click: press and release inside it.
class ClickableArea : public QWidget
{
    Q_OBJECT

public:
    explicit ClickableArea(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
