/*
 * Offers one file at a time in a line of icon, text, Open button and close button. offer() stores
 * the path, fills in the text and shows the line. Open and Dismiss both end in withdraw(), which
 * forgets the path and hides the line; Open also emits openRequested(), so opening the file is
 * left to whoever listens.
 */
#include "widgets/views/drive_banner.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace hobwright {

DriveBanner::DriveBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("driveBanner"));
    setStyleSheet(QStringLiteral("#driveBanner { background: %1; border-bottom: 1px solid %2; }")
                      .arg(palette::raised.name(), palette::border.name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 4, 12, 4);
    row->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(HobwrightTheme::iconPixmap(QStringLiteral("usb"), palette::textSecondary, 18));
    row->addWidget(icon);

    // File and drive names come from outside: plain text, never markup.
    _text = new QLabel(this);
    _text->setObjectName(QStringLiteral("driveBannerText"));
    _text->setTextFormat(Qt::PlainText);
    _text->setFont(HobwrightTheme::font(TextStyle::bodySmall));
    _text->setStyleSheet(style_parts::text(palette::textSecondary));
    row->addWidget(_text);

    auto* open = new QPushButton(tr("Open"), this);
    open->setObjectName(QStringLiteral("driveBannerOpen"));
    open->setProperty("kind", QStringLiteral("text"));
    open->setCursor(Qt::PointingHandCursor);
    connect(open, &QPushButton::clicked, this, [this] {
        // Copied first because withdraw() clears _path: without the copy the signal would carry an
        // empty path.
        const QString path = _path;
        withdraw();
        emit openRequested(path);
    });
    row->addWidget(open);
    row->addStretch(1);

    auto* dismiss = new QToolButton(this);
    dismiss->setObjectName(QStringLiteral("driveBannerDismiss"));
    dismiss->setIcon(HobwrightTheme::icon(QStringLiteral("close"), palette::textSecondary, 16));
    dismiss->setToolTip(tr("Dismiss"));
    dismiss->setAccessibleName(tr("Dismiss"));
    dismiss->setCursor(Qt::PointingHandCursor);
    connect(dismiss, &QToolButton::clicked, this, &DriveBanner::withdraw);
    row->addWidget(dismiss);
    // Stays hidden until the first offer().
    hide();
}

void DriveBanner::offer(const QString& path, const QString& volumeName) {
    // The full path is kept for openRequested(), while the text shows only its last part:
    // "/media/USB/HWD310.FA1" reads as "HWD310.FA1". A second offer replaces the first.
    _path = path;
    const QString text = tr("%1 found on %2 —", "a file and the drive it is on")
                             .arg(QFileInfo(path).fileName(), volumeName);
    _text->setText(text);
    setAccessibleName(tr("%1 Open", "the banner's text and its button").arg(text));
    show();
}

void DriveBanner::withdraw() {
    _path.clear();
    hide();
}

} // namespace hobwright
