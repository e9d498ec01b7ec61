/*
 * Edits one recipe in a modal form and leaves the original untouched: a new Recipe is built only
 * on saving. The constructor copies the recipe's values into members, _buildLayout() makes the
 * controls from them, and the controls' signals write changes back; the name alone is read from
 * its field when needed. _saveRecipe() first validates name and timer, and a failure shows the
 * messages and keeps the dialog open. edit() wraps all this in one call and returns nothing unless
 * the dialog was accepted.
 */
#include "widgets/dialogs/edit_recipe_dialog.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "utils/recipe_color.h"
#include "utils/recipe_name_rules.h"
#include "widgets/common/accessible_role.h"
#include "widgets/views/temperature_dial.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace hobwright {

namespace {

constexpr int dialogWidth = 500;
constexpr int dialogHeight = 580;
constexpr int contentMargin = 24;
constexpr int captionWidth = 100;
constexpr int rowGap = 12;
constexpr int sectionGap = 16;
constexpr int dialSize = 80;
constexpr int sliderMin = Recipe::minTemperature;
constexpr int sliderMax = Recipe::maxDialogTemperature;
constexpr int timerFieldWidth = 80;
constexpr int timerFieldPadding = 6;
// The focused field's border; the resting one is thinner.
constexpr int timerFieldBorder = 2;
constexpr int suffixGap = 4;
// The record holds at most 255 hours and 59 minutes.
constexpr qint64 maxTimerMinutes = qint64(Recipe::maxTimerHours) * 60 + 59;

// Colours of the figure by temperature, the same bands as the dial's.
QColor figureColor(int fahrenheit) {
    // A QColor built from a QRgb ignores the alpha part, so the figure is drawn opaque whatever
    // the band colour carries there.
    return QColor(QRgb(temperatureBandColor(fahrenheit)));
}

// The placeholders in braces are filled by styled(). The over selector reads a property that
// _updateNameCounter() sets, so both places have to use the same name.
QString dialogStyleSheet() {
    return HobwrightTheme::styled(QStringLiteral(R"(
        QLabel#caption { color: {secondaryText}; }
        QLabel#nameCounter { color: {tertiary}; font-size: 12px; }
        QLabel#nameCounter[over="true"] { color: {error}; }
    )")) +
           QStringLiteral("QLabel#nameMessage, QLabel#timerMessage { %1 }")
               .arg(style_parts::errorMessage()) +
           style_parts::accentTextButton(QStringLiteral("QPushButton#cancelButton")) +
           style_parts::filledButton(QStringLiteral("QPushButton#saveButton"));
}

QLabel* captionLabel(const QString& text, int width) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("caption"));
    label->setFixedWidth(width);
    return label;
}

// The captions beside the fields share one column, as wide as the longest of them needs.
int captionColumnWidth(const QStringList& captions) {
    // Measured with the font of a temporary label, with one spare pixel per caption. Captions of
    // 90 and 130 pixels give 131; if none needs more than 100, the column stays at 100.
    const QFontMetrics metrics = QLabel().fontMetrics();
    int width = captionWidth;
    for (const QString& caption : captions) {
        width = std::max(width, metrics.horizontalAdvance(caption) + 1);
    }
    return width;
}

// A whole decimal number, optionally signed, with any surrounding white space.
std::optional<qint64> parseWholeNumber(const QString& text) {
    // 12, +12 and -12 match, while 1:30, 1.5 and the empty text do not. The expression is static,
    // so it is compiled once rather than at every change of the field.
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok) {
        // Too many digits for any integer: keep the sign so the range check refuses it.
        return text.trimmed().startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                                           : std::numeric_limits<qint64>::max();
    }
    return number;
}

} // namespace

EditRecipeDialog::EditRecipeDialog(const Recipe& recipe, const RecipeRefs& existingRecipes,
                                   TemperatureUnit unit, QWidget* parent)
    : OverlayDialog(parent, dialogWidth, contentMargin, true), _unit(unit),
      _originalName(recipe.name()) {
    // Null references are skipped. The edited recipe may be in this list itself, which
    // _nameError() allows for by leaving out its original name.
    for (const RecipeRef& existing : existingRecipes) {
        if (existing) {
            _existingNames << existing->name();
        }
    }
    const ControlInfo info = recipe.controlInfo();
    // The values are copied before _buildLayout(), because the controls take their starting state
    // from these members.
    _temperature = recipe.temperature();
    _intensity = info.intensity;
    _timerStart = info.timerStart;
    _timerEnd = info.timerEnd;
    _timerMinutes = recipe.timer().count() / 60;

    setWindowTitle(tr("Edit Recipe"));
    setCardHeight(dialogHeight);
    setStyleSheet(dialogStyleSheet());
    _buildLayout();
    _refresh();
    setFirstFocus(_nameField);
}

std::optional<Recipe> EditRecipeDialog::edit(QWidget* parent, const Recipe& recipe,
                                             const RecipeRefs& existingRecipes,
                                             TemperatureUnit unit) {
    EditRecipeDialog dialog(recipe, existingRecipes, unit, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.editedRecipe();
}

void EditRecipeDialog::_buildLayout() {
    // Worked out before any row is built: the captions take this width, and the timer's message
    // uses it for its indent.
    _captionWidth =
        captionColumnWidth({tr("Intensity"), tr("Timer"), tr("Timer Start"), tr("Timer End")});
    QVBoxLayout* column = content();
    column->addWidget(_buildTitleRow());
    column->addSpacing(sectionGap);
    column->addWidget(_buildNameField());
    column->addSpacing(sectionGap);
    column->addWidget(_buildTemperatureRow());
    column->addSpacing(sectionGap);

    static constexpr std::array intensities = EnumTraits<Intensity>::values;
    // The type is written out because neither the array, which becomes a span, nor the lambda,
    // which becomes a std::function, would let the compiler deduce it. The untranslated first text
    // is the object name, so that stays the same in any language.
    column->addWidget(_buildDropdown<Intensity>(QStringLiteral("Intensity"), tr("Intensity"),
                                                _intensity, intensities, translatedLabel<Intensity>,
                                                [this](Intensity value) { _intensity = value; }));
    column->addSpacing(rowGap);
    column->addWidget(_buildTimerRow());
    column->addSpacing(rowGap);

    static constexpr std::array starts = EnumTraits<TimerStart>::values;
    column->addWidget(_buildDropdown<TimerStart>(
        QStringLiteral("Timer Start"), tr("Timer Start"), _timerStart, starts,
        translatedLabel<TimerStart>, [this](TimerStart value) { _timerStart = value; }));
    column->addSpacing(rowGap);

    static constexpr std::array ends = EnumTraits<TimerEnd>::values;
    column->addWidget(_buildDropdown<TimerEnd>(QStringLiteral("Timer End"), tr("Timer End"),
                                               _timerEnd, ends, translatedLabel<TimerEnd>,
                                               [this](TimerEnd value) { _timerEnd = value; }));
    column->addStretch(1);
    footer()->addWidget(_buildButtonRow());
}

QWidget* EditRecipeDialog::_buildTitleRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowGap);

    auto* icon = new QLabel;
    icon->setPixmap(HobwrightTheme::iconPixmap(QStringLiteral("edit"), palette::primary, 24));
    layout->addWidget(icon);

    auto* title = new QLabel(tr("Edit Recipe"));
    title->setFont(HobwrightTheme::font(TextStyle::headlineSmall));
    layout->addWidget(title, 1);

    layout->addWidget(makeCloseButton(row));
    return row;
}

QWidget* EditRecipeDialog::_buildNameField() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* caption = new QLabel(tr("Recipe Name"));
    caption->setObjectName(QStringLiteral("caption"));
    layout->addWidget(caption);

    _nameField = new QLineEdit(_originalName);
    _nameField->setObjectName(QStringLiteral("nameField"));
    _nameField->setAccessibleName(tr("Recipe Name"));
    _nameField->setPlaceholderText(tr("Enter recipe name"));
    HobwrightTheme::useHintColor(*_nameField);
    // A stored name may already be one character longer than what may be typed; it is kept whole.
    _nameField->setMaxLength(
        std::max<int>(recipe_name_rules::maxTypedLength, static_cast<int>(_originalName.size())));
    // The field already holds the original name, so the signal reports changes from here on; the
    // counter is therefore filled by a direct call at the end of this method.
    connect(_nameField, &QLineEdit::textChanged, this, &EditRecipeDialog::_onNameEdited);
    layout->addWidget(_nameField);

    auto* helper = new QHBoxLayout;
    _nameMessage = new QLabel;
    _nameMessage->setObjectName(QStringLiteral("nameMessage"));
    _nameMessage->setWordWrap(true);
    setAnnouncesItself(_nameMessage);
    _nameMessage->hide();
    _nameCounter = new QLabel;
    _nameCounter->setObjectName(QStringLiteral("nameCounter"));
    _nameCounter->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Room for two digits on each side, so the message beside the counter does not shift when the
    // count goes from 9 to 10.
    _nameCounter->setMinimumWidth(
        _nameCounter->fontMetrics().horizontalAdvance(QStringLiteral("00/00")) + 8);
    helper->addWidget(_nameMessage, 1);
    helper->addWidget(_nameCounter, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(helper);
    _updateNameCounter();
    return box;
}

QWidget* EditRecipeDialog::_buildTemperatureRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(sectionGap);
    _dial = _buildDial();
    layout->addWidget(_dial, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* caption = new QLabel(tr("Temperature"));
    caption->setStyleSheet(style_parts::text(palette::textSecondary, 12));
    column->addWidget(caption);

    _slider = new QSlider(Qt::Horizontal);
    setSpokenTemperatureUnit(_slider, _unit); // before the name, which makes its accessible face
    _slider->setObjectName(QStringLiteral("temperatureSlider"));
    _slider->setAccessibleName(tr("Temperature"));
    _slider->setAccessibleDescription(_unit == TemperatureUnit::celsius ? tr("Degrees Celsius")
                                                                        : tr("Degrees Fahrenheit"));
    _slider->setRange(sliderMin, sliderMax);
    _slider->setSingleStep(1);
    _slider->setPageStep(10);
    // A stored temperature outside the slider's range is shown at the nearest end, but the value
    // itself only changes once the user moves the slider.
    _slider->setValue(static_cast<int>(std::lround(_temperature)));
    // The connection comes after setValue(): a stored temperature pulled to the slider's end would
    // otherwise overwrite _temperature at once, and _refresh() would run before _figure is made.
    connect(_slider, &QSlider::valueChanged, this, [this](int value) {
        _temperature = value;
        _refresh();
    });
    column->addWidget(_slider);

    _figure = new QLabel;
    _figure->setObjectName(QStringLiteral("temperatureFigure"));
    column->addWidget(_figure);
    layout->addLayout(column, 1);
    return row;
}

TemperatureDial* EditRecipeDialog::_buildDial() {
    // lround() goes to the nearest whole degree, halves away from zero: 212.5 shows as 213. The
    // figure and the saved recipe round the same way, so the three agree.
    auto* dial = new TemperatureDial(static_cast<int>(std::lround(_temperature)), dialSize, _unit);
    dial->setObjectName(QStringLiteral("temperatureDial"));
    return dial;
}

QWidget* EditRecipeDialog::_buildTimerRow() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* row = new QHBoxLayout;
    row->setSpacing(rowGap);
    QLabel* timerCaption = captionLabel(tr("Timer"), _captionWidth);
    row->addWidget(timerCaption);

    _timerField = new QLineEdit(QString::number(_timerMinutes));
    timerCaption->setBuddy(_timerField);
    _timerField->setObjectName(QStringLiteral("timerField"));
    _timerField->setAccessibleName(tr("Timer"));
    _timerField->setAccessibleDescription(tr("Minutes; 0 holds the temperature"));
    _timerField->setAlignment(Qt::AlignCenter);
    // Only a hint for on-screen keyboards; other characters can still be typed, which is why
    // _onTimerEdited() has to parse the text.
    _timerField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _fitTimerField();
    connect(_timerField, &QLineEdit::textChanged, this, &EditRecipeDialog::_onTimerEdited);
    row->addWidget(_timerField);
    row->addStretch(1);
    column->addLayout(row);

    _timerMessage = new QLabel;
    _timerMessage->setObjectName(QStringLiteral("timerMessage"));
    // Longer languages need a second line rather than a wider card.
    _timerMessage->setWordWrap(true);
    setAnnouncesItself(_timerMessage);
    // Indents the message past the caption and the gap so that it starts under the field: 112
    // pixels with the least caption width of 100 and the gap of 12.
    _timerMessage->setContentsMargins(_captionWidth + rowGap, 0, 0, 0);
    _timerMessage->hide();
    column->addWidget(_timerMessage);
    return box;
}

QWidget* EditRecipeDialog::_buildButtonRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowGap);
    layout->addStretch(1);

    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return in a text field
    // could then press Cancel.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel);

    auto* save = new QPushButton(tr("Save Changes"));
    save->setObjectName(QStringLiteral("saveButton"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &EditRecipeDialog::_saveRecipe);
    setMainButton(save);
    layout->addWidget(save);
    return row;
}

// Builds one captioned drop-down for an enum. The choice travels back through onChanged, which
// stores it in the dialog's member, so the list itself is not read again on saving.
template <typename T>
QWidget* EditRecipeDialog::_buildDropdown(const QString& key, const QString& caption, T current,
                                          std::span<const T> choices,
                                          const std::function<QString(T)>& text,
                                          const std::function<void(T)>& onChanged) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowGap);
    QLabel* listCaption = captionLabel(caption, _captionWidth);
    layout->addWidget(listCaption);

    auto* list = new QComboBox;
    // Screen readers name a drop-down by the label that points at it, not by its own name.
    listCaption->setBuddy(list);
    list->setObjectName(key);
    list->setAccessibleName(caption);
    for (const T& choice : choices) {
        list->addItem(text(choice));
    }
    // A value not among the choices selects nothing, index -1; the member keeps that value until
    // an entry is picked.
    const auto found = std::find(choices.begin(), choices.end(), current);
    list->setCurrentIndex(found == choices.end() ? -1 : static_cast<int>(found - choices.begin()));
    speakChoice(list);
    // The handler outlives this call, so it owns a copy of the choices; a span would depend on the
    // caller's array staying alive. The connection is made after setCurrentIndex(), so the
    // starting choice is not reported as a change.
    const std::vector<T> values(choices.begin(), choices.end());
    connect(list, &QComboBox::currentIndexChanged, this, [this, values, onChanged](int index) {
        if (index >= 0 && index < static_cast<int>(values.size())) {
            onChanged(values[static_cast<std::size_t>(index)]);
            _refresh();
        }
    });
    layout->addWidget(list, 1);
    return row;
}

// The field is compact, but it always shows the longest timer (five digits) and its suffix whole:
// it keeps to 80 pixels where the font allows and grows where it does not.
void EditRecipeDialog::_fitTimerField() {
    _timerField->setStyleSheet(
        QStringLiteral("QLineEdit { padding-left: %1px; padding-right: %1px; }")
            .arg(timerFieldPadding));
    auto* suffix = new QLabel(tr("min"), _timerField);
    suffix->setObjectName(QStringLiteral("timerSuffix"));
    suffix->setStyleSheet(style_parts::textOverParent(palette::textSecondary));
    // The suffix sits in no layout, so nothing else gives it a size, and its width is read several
    // times below.
    suffix->adjustSize();
    const QFontMetrics metrics = _timerField->fontMetrics();
    // The line edit's own margins and cursor take a few pixels besides the padding and border.
    constexpr int frame = 2 * (timerFieldPadding + timerFieldBorder + 3);
    // The frame is 2 * (6 + 2 + 3) = 22. With digits 35 and a suffix 15 wide this needs 22 + 35 +
    // 4 + 15 = 76, and the field keeps 80; with 45 and 20 it needs 91 and grows to that.
    const int needed =
        frame + metrics.horizontalAdvance(QStringLiteral("00000")) + suffixGap + suffix->width();
    const int width = std::max(timerFieldWidth, needed);
    _timerField->setFixedWidth(width);
    // The digits stay centred in the room left of the suffix.
    _timerField->setTextMargins(0, 0, suffix->width() + suffixGap, 0);
    // Right-aligned inside border and padding: in a field of 80 a suffix of 15 starts at 80 - 2 -
    // 6 - 15 = 57. The height comes from the size hint, as the field has not been laid out yet.
    suffix->move(width - timerFieldBorder - timerFieldPadding - suffix->width(),
                 (_timerField->sizeHint().height() - suffix->height()) / 2);
}

// If 20 characters may be typed and the stored name has 22, cutting it to 21 sets the limit to 21,
// and cutting it to 15 sets it to 20. The limit is never below the present length, so setting it
// cannot cut the text and set off this handler again.
void EditRecipeDialog::_onNameEdited(const QString& text) {
    // Once a long stored name has been shortened, typing may not grow it past the limit again.
    _nameField->setMaxLength(
        std::max<int>(recipe_name_rules::maxTypedLength,
                      std::min<int>(_nameField->maxLength(), static_cast<int>(text.size()))));
    _updateNameCounter();
    _followMessage(_nameMessage, _nameError());
}

// Anything but a whole number leaves no timer; the empty field is a deliberate 0, other text is
// refused on saving, so that "1:30" is not silently saved as no timer.
void EditRecipeDialog::_onTimerEdited(const QString& text) {
    const std::optional<qint64> minutes = parseWholeNumber(text);
    _timerMinutes = minutes.value_or(0);
    // White space alone counts as empty, so it means 0. A number too long to store still counts as
    // a number, and gets the message about the range rather than the one about whole minutes.
    _timerTextIsNumber = minutes.has_value() || text.trimmed().isEmpty();
    _followMessage(_timerMessage, _timerError());
}

// Messages appear only when saving is tried; once shown, they follow the input and go as soon as
// it is right again.
void EditRecipeDialog::_followMessage(QLabel* message, const std::optional<QString>& error) {
    // isHidden() tells whether the label itself was hidden, whatever its parents' state. An
    // unchanged message is left as it is, so a screen reader is not told it again at every key.
    if (message->isHidden() || (error && message->text() == *error)) {
        return;
    }
    _showMessage(message, error);
}

void EditRecipeDialog::_refresh() {
    _updateDial();
    const int shown = static_cast<int>(std::lround(_temperature));
    _figure->setText(QString::number(shown) + QStringLiteral("°F"));
    QFont font = HobwrightTheme::monoFont(24, QFont::Bold);
    font.setPixelSize(24);
    _figure->setFont(font);
    _figure->setStyleSheet(style_parts::text(figureColor(shown)));
}

void EditRecipeDialog::_updateDial() {
    _dial->setTemperature(static_cast<int>(std::lround(_temperature)));
}

void EditRecipeDialog::_updateNameCounter() {
    const int length = recipe_name_rules::characterCount(_nameField->text());
    _nameCounter->setText(
        QStringLiteral("%1/%2").arg(length).arg(recipe_name_rules::maxTypedLength));
    _nameCounter->setProperty("over", length > recipe_name_rules::maxTypedLength);
    updateAccessibleName(
        _nameCounter, tr("%1 of %2 characters").arg(length).arg(recipe_name_rules::maxTypedLength));
    // A style sheet does not look at a changed property by itself; taking the style off and
    // applying it again makes the over rule take effect or end.
    _nameCounter->style()->unpolish(_nameCounter);
    _nameCounter->style()->polish(_nameCounter);
}

// The text is in place before the announcement. Without a message the label is emptied and hidden,
// which also stops _followMessage() from showing one until the next try to save.
void EditRecipeDialog::_showMessage(QLabel* label, const std::optional<QString>& message) {
    label->setText(message.value_or(QString()));
    if (message) {
        announceAlert(label);
    } else {
        label->hide();
    }
}

// Returns the first rule the name breaks, in the order empty, characters, length, duplicate, so
// the field shows a single complaint at a time.
std::optional<QString> EditRecipeDialog::_nameError() const {
    const QString name = _nameField->text();
    if (name.isEmpty()) {
        return tr("Please enter a recipe name");
    }
    if (auto error = recipe_name_rules::characterError(name)) {
        return error;
    }
    // The counter shows red: the device file would cut the name.
    if (auto error = recipe_name_rules::lengthError(name)) {
        return error;
    }
    // Every recipe that shares the old name, ignoring case, is left out: keeping the name or
    // changing only its case is always allowed.
    const QString lowered = name.toLower();
    const QString originalLowered = _originalName.toLower();
    for (const QString& existing : _existingNames) {
        const QString existingLowered = existing.toLower();
        // Editing Soup beside Stew: SOUP passes, since its lowered form equals the original's,
        // while stew is refused. A second recipe called soup does not stand in the way either.
        if (existingLowered == lowered && existingLowered != originalLowered) {
            return tr("A recipe with this name already exists");
        }
    }
    return std::nullopt;
}

std::optional<QString> EditRecipeDialog::_timerError() const {
    // The text flag is checked first: refused text leaves _timerMinutes at 0, which would pass the
    // range test below.
    if (!_timerTextIsNumber) {
        return tr("Timer must be whole minutes, 0 to %1").arg(maxTimerMinutes);
    }
    // The upper end is 255 * 60 + 59 = 15359, itself allowed; 15360 and -1 are refused.
    if (_timerMinutes < 0 || _timerMinutes > maxTimerMinutes) {
        return tr("Timer must be 0 to %1 minutes").arg(maxTimerMinutes);
    }
    return std::nullopt;
}

bool EditRecipeDialog::_validate() {
    // Both errors are worked out and shown before the result is returned, so a save with two wrong
    // fields marks both at once instead of stopping at the first.
    const std::optional<QString> nameError = _nameError();
    const std::optional<QString> timerError = _timerError();
    _showMessage(_nameMessage, nameError);
    _showMessage(_timerMessage, timerError);
    return !nameError && !timerError;
}

void EditRecipeDialog::_saveRecipe() {
    if (!_validate()) {
        return;
    }
    // By now the minutes lie within 0 to 15359. The result is stored before accept(), since edit()
    // reads it as soon as exec() returns.
    _editedRecipe =
        Recipe::create(_nameField->text(), static_cast<int>(std::lround(_temperature)),
                       std::chrono::minutes(_timerMinutes), _intensity, _timerStart, _timerEnd);
    accept();
}

} // namespace hobwright
