/*
 * Builds a question out of the overlay card: the texts go in the scrolling body, the answers in
 * the footer. Callers construct it, add answers with addAnswer and then call ask, which blocks
 * until the dialog closes. Answers are numbered from 0 in the order they are added, and a click
 * stores its number before closing, so ask can tell a chosen answer from a dismissal.
 */
#include "widgets/dialogs/question_dialog.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hobwright {

namespace {

constexpr int questionWidth = 420;
constexpr int innerMargin = 24;

// Texts may hold file and recipe names, so they are shown as typed, never as markup.
QLabel* plainLabel(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// An empty sheet leaves the button with the style it inherits. addAnswer marks a quiet answer with
// the "kind" property instead of giving it a sheet of its own.
QString lookStyle(QuestionDialog::Look look) {
    switch (look) {
    case QuestionDialog::Look::prominent:
        return QString();
    case QuestionDialog::Look::danger:
        return QStringLiteral("QPushButton { background: %1; color: %2; }"
                              "QPushButton:hover { background: %3; }")
            .arg(palette::error.name(), palette::onPrimary.name(),
                 palette::error.lighter(112).name());
    case QuestionDialog::Look::destructive:
        return style_parts::outlinedButton(QStringLiteral("QPushButton"), palette::error,
                                           palette::error, palette::border);
    case QuestionDialog::Look::quiet:
        return QString();
    }
    return QString();
}

} // namespace

QuestionDialog::QuestionDialog(QWidget* parent, const QString& title, const QString& text,
                               const QString& details, bool closesOnOutsideClick)
    : OverlayDialog(parent, questionWidth, innerMargin, closesOnOutsideClick),
      _title(plainLabel(title, QStringLiteral("questionTitle"), card())),
      _text(plainLabel(text, QStringLiteral("questionText"), card())),
      _details(plainLabel(details, QStringLiteral("questionDetails"), card())),
      _answers(new QHBoxLayout) {
    setWindowTitle(title);
    setAccessibleDescription(details.isEmpty() ? text : text + QLatin1Char('\n') + details);
    QVBoxLayout* column = content();
    _title->setFont(HobwrightTheme::font(TextStyle::headlineSmall));
    column->addWidget(_title);
    column->addSpacing(16);
    _text->setStyleSheet(style_parts::text(palette::textPrimary));
    column->addWidget(_text);
    if (!details.isEmpty()) {
        column->addSpacing(8);
        _details->setStyleSheet(style_parts::text(palette::textSecondary));
        column->addWidget(_details);
    } else {
        // The label is already a child of the card, so without this it would appear with the card
        // although no layout places it.
        _details->hide();
    }
    column->addSpacing(24);
    _answers->setSpacing(8);
    _answers->addStretch(1);
    footer()->addLayout(_answers);
}

int QuestionDialog::addAnswer(const QString& text, Look look, const QString& objectName) {
    const int number = _answerCount++;
    QPushButton* button = makeButton(text, objectName, card());
    if (look == Look::quiet) {
        button->setProperty("kind", QStringLiteral("text"));
    }
    button->setStyleSheet(lookStyle(look));
    if (look == Look::danger) {
        keepReturnFromPressing(button);
    }
    if (look == Look::prominent && !_hasFirstFocus) {
        _hasFirstFocus = true;
        setFirstFocus(button);
    }
    // Cancel and its like answer the question by declining it.
    connect(button, &QPushButton::clicked, this, [this, number, look] {
        // Stored before done, which ends exec. A quiet answer is therefore returned by its number
        // too, although the dialog's own result is Rejected.
        _chosen = number;
        done(look == Look::quiet ? QDialog::Rejected : QDialog::Accepted);
    });
    _answers->addWidget(button);
    // The card widens for answers that do not fit its usual width: no answer is ever cut.
    // A focused answer's ring is thicker than its border, and the answer wider by as much.
    constexpr int focusRingGrowth = 4;
    // Answers that ask for 400 pixels need 400 + 48 + 4 = 452, so the card grows from 420 to 452.
    // A smaller sum changes nothing, since widenCardTo keeps the larger width.
    widenCardTo(_answers->sizeHint().width() + 2 * innerMargin + focusRingGrowth);
    return number;
}

int QuestionDialog::ask() {
    // Clicks on answers set this, so without the reset a second call closed with Escape would
    // return the number chosen in the first.
    _chosen = -1;
    exec();
    return _chosen;
}

QString QuestionDialog::title() const {
    return _title->text();
}

QString QuestionDialog::text() const {
    return _text->text();
}

QString QuestionDialog::details() const {
    return _details->text();
}

} // namespace hobwright
