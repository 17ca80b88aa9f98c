#pragma once

#include "core/product.h"

#include <QList>
#include <QString>

// Modal message boxes, behind an interface so tests can answer them without a dialog. Each
// implementation knows the window its boxes show over.
class MessageBox
{
public:
    enum class Icon { None, Exclamation };
    // What a question's button does.
    enum class Answer { Save, Discard, Cancel };
    struct Choice
    {
        Answer answer;
        QString caption;
    };

    virtual ~MessageBox() = default;
    virtual void show(const QString &text, const QString &title = Product::kName, Icon icon = Icon::None) = 0;
    // Asks with a button for each choice, titled with the product's name. The first choice is the default
    // button; Escape and the close box answer Cancel, which every question offers.
    virtual Answer ask(const QString &text, const QList<Choice> &choices) = 0;
};
