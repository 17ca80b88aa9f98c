#pragma once

#include <QAbstractSlider>

class QToolButton;

// A pair of arrows that step a whole number: the upper arrow and the Up key raise it by one,
// the lower arrow and the Down key lower it, always within the range.
class UpDownControl : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit UpDownControl(QWidget *parent = nullptr);

    QToolButton *upArrow() const { return m_up; }
    QToolButton *downArrow() const { return m_down; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
