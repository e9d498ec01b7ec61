#pragma once

#include <QThreadPool>

namespace hobwright {

// The threads the long work behind a large list runs on: its index, after Replace All, its undo or
// redo or a large addition, and an import's longer list while the person is asked what to do with
// it. They run below the window's thread, as the worker that lets go of large lists does, and so
// do the helper threads they start: when the window and such work want the same core, the window
// has it at once and keeps painting; cores nothing else wants run the work at full speed. On a
// machine whose every core other programs keep busy, such work waits for them.
QThreadPool& backgroundWorkers();

} // namespace hobwright
