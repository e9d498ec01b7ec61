#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace hobwright {

// A Material Icons glyph, drawn by its ligature name, as an icon for buttons and fields.
QIcon recipeWizardIcon(const QString& ligature, const QColor& color, int pixelSize);

} // namespace hobwright
