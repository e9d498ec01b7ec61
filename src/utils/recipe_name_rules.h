#pragma once

#include <QString>

#include <optional>

namespace hobwright {

// What a recipe name may hold. The device file stores one byte per character, so only the
// characters U+0001 to U+00FF survive a save unchanged (U+0000 would end the name early).
namespace recipe_name_rules {

// The number of characters a user may type into a name field; the record itself holds 28.
inline constexpr int maxTypedLength = 27;

// The number of characters in `name` as a person counts them: a character outside the Basic
// Multilingual Plane (an emoji) is one, not the two UTF-16 units it takes.
int characterCount(const QString& name);

// The message shown under a name field when `name` is longer than may be typed, which the
// device file would cut; nothing when it fits.
std::optional<QString> lengthError(const QString& name);

// The name proposed for a copy of the recipe `name`: the name and " Copy", the name shortened
// as far as needed for the whole to fit in a name field.
QString copyName(const QString& name);

// Whether every character of `name` can be stored.
bool isStorable(const QString& name);

// The message shown under a name field when `name` holds characters the device file cannot
// store, naming them; nothing when the name can be stored. Emptiness is checked by the callers.
std::optional<QString> characterError(const QString& name);

// Why the device file cannot hold `name` as it is, or nothing when it can. An empty name (or one
// cut short by U+0000) would be written as a slot the cooktop and the reader skip, and characters
// beyond U+00FF would be changed. Names longer than 28 characters are cut as the record demands
// and are not a problem here.
std::optional<QString> deviceFileProblem(const QString& name);

} // namespace recipe_name_rules
} // namespace hobwright
