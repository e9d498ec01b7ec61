#pragma once

#include "file_failure.h"

namespace hobwright::cli {

// An exchange file that held something, yet not one recipe could be read from it: nothing is
// written, so that a file in another layout never replaces a device file with an empty one.
class NoRecipesFound : public FileFailure {
public:
    using FileFailure::FileFailure;
};

} // namespace hobwright::cli
