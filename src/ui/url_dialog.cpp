#include "ui/url_dialog.h"

#include "core/layout/twips.h"
#include "core/platform/message_box.h"
#include "core/platform/one_line_text.h"
#include "ui/command_button.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <limits>

namespace {

// Only the space character counts as blank: tabs and other characters stay part of the address.
QString withoutSpacesAround(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.sliced(start, end - start);
}

} // namespace

UrlDialog::UrlDialog(QWidget *owner, MessageBox &messages, std::function<void(const QString &)> appendEntry)
    : FixedDialog(owner, 9285, 1380), m_schemeBox(new QComboBox(this)), m_addressEdit(new QLineEdit(this)),
      m_okButton(commandButton(this, "okButton", QStringLiteral("OK"), QStringLiteral("OK"))),
      m_cancelButton(commandButton(this, "cancelButton", QStringLiteral("Cancel"), QStringLiteral("Cancel"))),
      m_messages(messages), m_appendEntry(std::move(appendEntry))
{
    setObjectName(QStringLiteral("UrlDialog"));
    setWindowTitle(QStringLiteral("URL"));

    m_schemeBox->setObjectName(QStringLiteral("schemeBox"));
    m_schemeBox->setGeometry(twipsRect(240, 270, 1095, 315));
    m_schemeBox->setEditable(true);
    // The scheme is used exactly as typed: no completion, and Enter does not add it to the list.
    m_schemeBox->setCompleter(nullptr);
    m_schemeBox->setInsertPolicy(QComboBox::NoInsert);
    m_schemeBox->addItems({QStringLiteral("http://"), QStringLiteral("https://")});
    m_schemeBox->setCurrentIndex(1);

    m_addressEdit->setObjectName(QStringLiteral("addressEdit"));
    m_addressEdit->setGeometry(twipsRect(1440, 240, 7695, 375));
    // A line edit cuts its text at 32,767 characters unless told otherwise; an address has no limit.
    m_addressEdit->setMaxLength(std::numeric_limits<int>::max());
    m_addressEdit->installEventFilter(this);

    m_okButton->setGeometry(twipsRect(6600, 720, 1200, 495));
    connect(m_okButton, &QPushButton::clicked, this, &UrlDialog::acceptAddress);

    m_cancelButton->setGeometry(twipsRect(7920, 720, 1200, 495));
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(m_addressEdit, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_schemeBox);
    m_addressEdit->setFocus();
}

void UrlDialog::acceptAddress()
{
    const QString address = withoutSpacesAround(m_addressEdit->text());
    if (address.isEmpty()) {
        accept();
        return;
    }
    // A pasted address often brings its scheme along: it is taken as it stands.
    static const QRegularExpression ownScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+://"));
    const QString entry =
        ownScheme.match(address).hasMatch() ? address : m_schemeBox->currentText() + address;
    // The address box shows a pasted line break as a space, so the message shows where it is.
    if (!fitsOnOneLine(entry)) {
        m_messages.show(QStringLiteral("A list file holds one entry per line, so this address, which "
                                       "holds %1, cannot be added:\n\n%2\n\nPlease remove it and "
                                       "press OK again.")
                            .arg(lineBreakOrNulAsShown(), shownOnOneLine(entry)));
        m_addressEdit->setFocus();
        return;
    }
    m_appendEntry(entry);
    accept();
}

bool UrlDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the address box accepts whatever modifiers are held.
    if (watched == m_addressEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            acceptAddress();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
