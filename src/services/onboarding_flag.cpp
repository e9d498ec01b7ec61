#include "services/onboarding_flag.h"

#include <QSettings>

namespace hobwright {

namespace {

const QString onboardingCompletedKey = QStringLiteral("onboarding_completed");

} // namespace

bool OnboardingFlag::shouldShow() {
    const QVariant value = QSettings().value(onboardingCompletedKey);
    // Text-based stores hand a stored boolean back as "true"; anything else means not completed.
    const bool completed =
        value.typeId() == QMetaType::Bool
            ? value.toBool()
            : value.typeId() == QMetaType::QString && value.toString() == QStringLiteral("true");
    return !completed;
}

void OnboardingFlag::markCompleted() {
    QSettings().setValue(onboardingCompletedKey, true);
}

} // namespace hobwright
