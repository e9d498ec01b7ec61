#pragma once

#include <QString>
#include <QTranslator>

namespace hobwright::testing {

// A language made up to find layouts that cannot take longer texts: every text of the application
// comes back about two fifths longer, its letters accented and doubled and the whole in brackets
// ("[Šààvéé Çĥààñĝéés]"). Placeholders (%1, %n, %L1), mnemonics (&S), markup and line breaks stay
// as they are, so every text still works as it did. Qt's own texts are left alone.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    // The made-up form of `text`.
    static QString lengthen(const QString& text);
};

} // namespace hobwright::testing
