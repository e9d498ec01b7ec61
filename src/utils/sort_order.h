#pragma once

#include <QMetaType>

namespace hobwright {

// How the recipe list is ordered: as in the file, by name, or hottest first.
enum class SortOrder { custom, name, temperature };

} // namespace hobwright

Q_DECLARE_METATYPE(hobwright::SortOrder)
