/*
 * Sets up a push button in the theme's outlined look, with the donation colour for its icon and
 * border, and hands the donation address to the URL opener on a click.
 */
#include "widgets/common/donation_button.h"

#include "platform/url_opener.h"
#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/common/app_info.h"

namespace hobwright {

DonationButton::DonationButton(QWidget* parent)
    : QPushButton(HobwrightTheme::icon(QStringLiteral("local_cafe"), appinfo::donationColor, 18),
                  QStringLiteral("Buy Me a Coffee"), parent) {
    setObjectName(QStringLiteral("donationButton"));
    setAccessibleDescription(tr("Opens the donation page in your browser"));
    setProperty("kind", QStringLiteral("outlined"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(style_parts::outlinedButton(QStringLiteral("QPushButton"), appinfo::donationColor,
                                              appinfo::donationColor, palette::raised));
    // The opener is asked for at each click, not kept from construction, so the button holds no
    // pointer to it.
    connect(this, &QPushButton::clicked, this,
            [] { urlOpener()->openUrl(QUrl(appinfo::donationUrl)); });
}

} // namespace hobwright
