#pragma once

namespace hobwright {

// Hands memory the program has freed back to the system. glibc's allocator keeps what a large
// list used in its pools after the list is gone, so a window that once held 100 000 recipes would
// keep their memory for good; elsewhere this does nothing.
void giveFreedMemoryBack();

// The same on a worker of its own, for the window's thread: after a million recipes are let go
// of, handing their memory back takes a fifth of a second. Asked again while it runs, it runs
// once more afterwards, so that what was freed meanwhile is handed back too.
void giveFreedMemoryBackApart();

} // namespace hobwright
