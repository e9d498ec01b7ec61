// Placeholder implementation; the full store is built with the services work.
#include "services/onboarding_flag.h"

namespace hobwright {

bool OnboardingFlag::shouldShow() { return false; }
void OnboardingFlag::markCompleted() {}

} // namespace hobwright
