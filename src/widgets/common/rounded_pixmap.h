#pragma once

#include <QPixmap>
#include <QString>

namespace hobwright {

// The image at `path`, scaled to `size` by `size` with its corners rounded to `radius`.
QPixmap roundedPixmap(const QString& path, int size, int radius);

} // namespace hobwright
