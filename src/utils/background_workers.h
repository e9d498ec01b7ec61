#pragma once

#include <QThreadPool>

namespace hobwright {

// The threads the index of a large list is made on, after Replace All, its undo or redo, or a
// large addition. They run below the window's thread, and so do the helper threads a build
// starts: when the window and the build want the same core, the window has it at once, and paints
// the new list while its index is made; cores nothing else wants run the build at full speed.
// Work the window may wait for (an import's longer list) and work that holds the allocator's
// locks (letting go of lists) stay at the window's priority: on a machine with every core taken,
// work below the window waits for as long as the other programs keep them.
QThreadPool& backgroundWorkers();

} // namespace hobwright
