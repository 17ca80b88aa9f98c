/*
 * Builds a vertical slider drawn as two arrow buttons that split its height. A click on either
 * arrow triggers a single-step action, so the value moves by one and QAbstractSlider keeps it
 * inside the range.
 */
#include "ui/up_down_control.h"

#include <QToolButton>

static QToolButton *makeArrow(Qt::ArrowType type, QWidget *parent)
{
    auto *arrow = new QToolButton(parent);
    arrow->setArrowType(type);
    arrow->setAutoRepeat(true);
    // The arrows take no focus, so keyboard focus and the Up and Down keys stay with the control.
    arrow->setFocusPolicy(Qt::NoFocus);
    return arrow;
}

UpDownControl::UpDownControl(QWidget *parent)
    : QAbstractSlider(parent), m_up(makeArrow(Qt::UpArrow, this)), m_down(makeArrow(Qt::DownArrow, this))
{
    setOrientation(Qt::Vertical);
    setFocusPolicy(Qt::StrongFocus);
    setSingleStep(1);
    setPageStep(1);
    connect(m_up, &QToolButton::clicked, this, [this] { triggerAction(SliderSingleStepAdd); });
    connect(m_down, &QToolButton::clicked, this, [this] { triggerAction(SliderSingleStepSub); });
}

void UpDownControl::resizeEvent(QResizeEvent *event)
{
    QAbstractSlider::resizeEvent(event);
    // With an odd height the lower arrow gets the extra pixel; for example, 21 splits into 10 and
    // 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}
