#include "ui/command_button.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Enter presses the button that has the focus, as Space does, without the button ever becoming a
// window's default button: Enter elsewhere acts only where a window handles it itself.
class CommandButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption, const QString &toolTip)
{
    auto *button = new CommandButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}
