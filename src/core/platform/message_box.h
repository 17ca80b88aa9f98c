#pragma once

#include <QString>

class QWidget;

// Modal message boxes, behind an interface so tests can answer them without a dialog.
class MessageBox
{
public:
    enum class Icon { None, Exclamation };

    virtual ~MessageBox() = default;
    virtual void show(QWidget *owner, const QString &text, const QString &title = QStringLiteral("Orvella"),
                      Icon icon = Icon::None) = 0;
};
