#pragma once

namespace hobwright {

// Hands memory the program has freed back to the system. glibc's allocator keeps what a large
// list used in its pools after the list is gone, so a window that once held 100 000 recipes would
// keep their memory for good; elsewhere this does nothing.
void giveFreedMemoryBack();

} // namespace hobwright
