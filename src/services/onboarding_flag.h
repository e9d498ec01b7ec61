#pragma once

namespace hobwright {

// Whether the first-run introduction is due. Opens the preferences store itself, as the
// introduction is checked before and apart from the settings service.
class OnboardingFlag {
public:
    // True when "onboarding_completed" is absent or false.
    static bool shouldShow();
    // Sets "onboarding_completed" to true.
    static void markCompleted();
};

} // namespace hobwright
