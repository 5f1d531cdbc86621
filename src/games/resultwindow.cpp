// SPDX-License-Identifier: MIT
#include "resultwindow.h"

#include "resultwindowtable.h"

#include "assets/catalogue.h"
#include "widgets/accessibleinterface.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/labels.h"
#include "widgets/panels.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace {

// Screen readers read an alert out as it opens: its name, then the verdict's label.
class AccessibleVerdict : public QAccessibleWidget
{
public:
    explicit AccessibleVerdict(ResultWindow *window)
        : QAccessibleWidget(window, QAccessible::AlertMessage)
    { }
};

} // namespace

// Leaves placeholder text in the message label, so setResultMessage() and setDrawnCard() must both
// be called before showResultModal().
ResultWindow::ResultWindow(QWidget *parent)
    : CentredDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Comes before the calls that may make Qt look up this window's accessible interface, because
    // Qt keeps the first one it creates for an object.
    installAccessibleInterface<ResultWindow, AccessibleVerdict>();
    setObjectName(asObjectName(ResultWindowTable.name));
    // Never seen: the window has no title bar.
    setWindowTitle(QStringLiteral("Auguria v1.0"));
    setWindowIcon(resultIcon());
    setFixedSize(ResultWindowTable.clientArea.toPixels());

    auto *verdictFrame = new QFrame(this);
    verdictFrame->setFrameShape(QFrame::Box);
    shapePanel(verdictFrame, ResultWindowTable["picResult"]);

    m_messageLabel = makeLabel(verdictFrame,
                               {.control = ResultWindowTable["lblResult"],
                                .text = QStringLiteral("Label14"),
                                .font = verdana(9.75, Weight::Bold),
                                .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                .wordWrap = true});

    QPushButton *tryAgainButton =
            makeButton(verdictFrame,
                       {.control = ResultWindowTable["cmdTry"],
                        //: Button, 169 x 33 px: one line of about 22 characters.
                        .caption = tr("TRY AGAIN"),
                        .font = verdana(9.75, Weight::Bold)});
    // accept() ends exec() directly. close() would go through reject(), which does nothing here,
    // and the window would stay up.
    connect(tryAgainButton, &QPushButton::clicked, this, &QDialog::accept);
    // The window is not shown yet; Qt remembers the choice and gives the button the keyboard when
    // the window becomes active.
    tryAgainButton->setFocus();
}

void ResultWindow::setResultMessage(const QString &message, const QColor &color)
{
    m_messageLabel->setText(message);
    setTextColor(m_messageLabel, color);
}

void ResultWindow::setDrawnCard(const QString &cardName)
{
    //: Read out as the verdict opens; %1 names the card drawn.
    setAccessibleName(tr("Drawn: %1.").arg(cardName));
}

void ResultWindow::showResultModal()
{
    // Runs a nested event loop, so the caller waits here while other events are still handled;
    // RoundSequence::play() guards against a second guess for that reason.
    exec();
}

void ResultWindow::showEvent(QShowEvent *event)
{
    // The base class handles the event first, then the alert goes out. The alert leads screen
    // readers to the accessible name, so a card set after this point would miss the announcement.
    CentredDialog::showEvent(event);
    QAccessibleEvent opened(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&opened);
}
