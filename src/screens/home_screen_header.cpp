// The header across the top of the home screen, the open button with its recent-files menu, and
// the about dialog.
#include "screens/home_screen.h"

#include "platform/drive_watcher.h"
#include "screens/file_controller.h"
#include "screens/screen_commands.h"
#include "services/file_service.h"
#include "services/settings_service.h"
#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/common/accessible_role.h"
#include "widgets/common/elided_label.h"
#include "widgets/common/file_place.h"
#include "widgets/common/rounded_pixmap.h"
#include "widgets/dialogs/about_dialog.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace hobwright {

namespace {

constexpr int headerIconSize = 22;
constexpr int recentEntryWidth = 260;
constexpr int compactHeaderWidth = 960;

QToolButton* iconButton(const QString& ligature, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    QIcon icon = HobwrightTheme::icon(ligature, palette::textPrimary, headerIconSize);
    // The disabled look gets a pixmap in the theme's own colour; without one, Qt would derive a
    // greyed version from the normal icon.
    icon.addPixmap(HobwrightTheme::icon(ligature, palette::textTertiary, headerIconSize)
                       .pixmap(headerIconSize),
                   QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(headerIconSize, headerIconSize));
    button->setToolTip(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

constexpr int buttonIconSize = 18;
constexpr int headerButtonHeight = 44;

// A button with the command's text and an icon; a narrow window shows the icon alone, and the
// button is still named by its accessible name and tool tip.
QPushButton* headerButton(QAction* command, const QString& ligature, const QColor& iconColor,
                          QWidget* parent) {
    auto* button = new QPushButton(HobwrightTheme::icon(ligature, iconColor, buttonIconSize),
                                   command->text(), parent);
    button->setIconSize(QSize(buttonIconSize, buttonIconSize));
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(command->text());
    // _fitHeaderToWidth() reads the label back from this tool tip, so it has to stay exactly the
    // text the wide button shows. A longer hint here would turn up as the button's label after the
    // first resize across the limit.
    button->setToolTip(command->text());
    ScreenCommands::attach(button, command);
    return button;
}

QWidget* buildTitle(QWidget* parent) {
    auto* title = new QWidget(parent);
    auto* column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* name = new QLabel(QStringLiteral("RECIPE MANAGER"), title);
    QFont nameFont(HobwrightTheme::monoFamily());
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    name->setFont(nameFont);
    name->setStyleSheet(style_parts::text(palette::textPrimary));
    auto* subtitle =
        new QLabel(HomeScreen::tr("for Hobwright", "under the application's name; Hobwright is "
                                                   "the cooktop's brand"),
                   title);
    subtitle->setFont(HobwrightTheme::font(TextStyle::bodySmall));
    subtitle->setStyleSheet(style_parts::text(palette::textSecondary));
    column->addWidget(name);
    column->addWidget(subtitle);
    return title;
}

// The menu held the mouse, so its button never saw it leave and would keep its hover look.
void followMouseWhenMenuCloses(QToolButton* button, QMenu* menu) {
    QObject::connect(menu, &QMenu::aboutToHide, button, [button] {
        button->setAttribute(Qt::WA_UnderMouse,
                             button->rect().contains(button->mapFromGlobal(QCursor::pos())));
        button->update();
    });
}

// Splits at forward slashes only: "/media/usb/A.FA1" gives "A.FA1". A path without a slash comes
// back whole, and one ending in a slash gives an empty string.
QString lastPathPart(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

} // namespace

QWidget* HomeScreen::_buildHeader() {
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("header"));
    header->setStyleSheet(
        QStringLiteral("#header { background: %1; }").arg(palette::surface.name()));
    _headerRow = new QHBoxLayout(header);
    _headerRow->setContentsMargins(20, 12, 16, 12);
    _headerRow->setSpacing(8);

    auto* flame = new QLabel(header);
    flame->setPixmap(
        HobwrightTheme::iconPixmap(QStringLiteral("local_fire_department"), palette::primary, 32));
    _headerRow->addWidget(flame);
    _headerRow->addSpacing(4);
    _headerTitle = buildTitle(header);
    _headerRow->addWidget(_headerTitle);
    _headerRow->addSpacing(16);

    // A long name is shortened to the room it has, so that it never widens the window.
    _fileNameLabel = new ElidedLabel(Qt::ElideMiddle, header);
    _fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    _fileNameLabel->setFont(HobwrightTheme::font(TextStyle::bodySmall));
    _fileNameLabel->setStyleSheet(style_parts::text(palette::textSecondary));
    _headerRow->addWidget(_fileNameLabel);

    _unsavedBadge = new QLabel(tr("UNSAVED", "a badge in capitals"), header);
    _unsavedBadge->setObjectName(QStringLiteral("unsavedBadge"));
    _unsavedBadge->setAccessibleName(tr("Unsaved changes"));
    QFont badgeFont = HobwrightTheme::font(TextStyle::labelSmall);
    badgeFont.setBold(true);
    _unsavedBadge->setFont(badgeFont);
    _unsavedBadge->setStyleSheet(
        HobwrightTheme::styled(QStringLiteral("color: {warning}; background: {warningTint};"
                                              " border-radius: 4px; padding: 2px 6px;")));
    _headerRow->addWidget(_unsavedBadge, 0, Qt::AlignVCenter);
    _headerRow->addSpacing(8);

    _capacityLabel = new QLabel(header);
    _capacityLabel->setObjectName(QStringLiteral("capacityLabel"));
    _capacityLabel->setFont(HobwrightTheme::font(TextStyle::bodySmall));
    _headerRow->addWidget(_capacityLabel, 0, Qt::AlignVCenter);
    _headerRow->addStretch(1);

    _openButton = _buildOpenButton(header);
    _headerRow->addWidget(_openButton);

    QAction* save = _commands->save;
    auto* saveButton = iconButton(QStringLiteral("save"), save->toolTip(), header);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setAccessibleName(save->text());
    ScreenCommands::attach(saveButton, save);
    _headerRow->addWidget(saveButton);

    _unitButton = new QToolButton(header);
    _unitButton->setObjectName(QStringLiteral("unitButton"));
    _unitButton->setToolTip(_commands->toggleUnit->text());
    QFont unitFont = HobwrightTheme::font(TextStyle::titleMedium);
    unitFont.setBold(true);
    _unitButton->setFont(unitFont);
    _unitButton->setCursor(Qt::PointingHandCursor);
    ScreenCommands::attach(_unitButton, _commands->toggleUnit);
    _headerRow->addWidget(_unitButton);
    _addButton = headerButton(_commands->add, QStringLiteral("add"), palette::onPrimary, header);
    _addButton->setObjectName(QStringLiteral("addRecipeButton"));
    _headerRow->addWidget(_addButton);
    _wizardButton = headerButton(_commands->wizard, QStringLiteral("auto_fix_high"),
                                 palette::textPrimary, header);
    _wizardButton->setObjectName(QStringLiteral("wizardButton"));
    _wizardButton->setProperty("kind", QStringLiteral("outlined"));
    _headerRow->addWidget(_wizardButton);
    // The filled button has no border to make up the outlined one's height: both stand as tall.
    for (QPushButton* button : {_addButton, _wizardButton}) {
        button->setFixedHeight(headerButtonHeight);
    }
    _headerRow->addWidget(_buildMoreOptionsButton(header));
    _headerRow->addSpacing(8);

    auto* logo = new QToolButton(header);
    logo->setObjectName(QStringLiteral("logoButton"));
    logo->setAccessibleName(_commands->about->text());
    logo->setIcon(QIcon(roundedPixmap(QStringLiteral(":/logo-112.png"), 56, 12)));
    logo->setIconSize(QSize(56, 56));
    logo->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; }"));
    logo->setCursor(Qt::PointingHandCursor);
    ScreenCommands::attach(logo, _commands->about);
    _headerRow->addWidget(logo);
    return header;
}

// With recent files, the button opens their menu, whose first entry browses.
QToolButton* HomeScreen::_buildOpenButton(QWidget* parent) {
    QAction* open = _commands->open;
    auto* button = iconButton(QStringLiteral("folder_open"), open->toolTip(), parent);
    button->setObjectName(QStringLiteral("openButton"));
    button->setAccessibleName(open->text());
    // enabledChanged reports later changes only, so the state the command has now is copied first.
    button->setEnabled(open->isEnabled());
    connect(open, &QAction::enabledChanged, button, &QWidget::setEnabled);
    // The click is wired by hand because it has two meanings. Without a menu it triggers the
    // command; once _refreshOpenMenu() has attached one, pressing the button opens that menu and
    // the click must not start browsing as well. The menu is looked up at each click, since every
    // refresh may add or remove it.
    connect(button, &QToolButton::clicked, open, [open, button] {
        if (!button->menu()) {
            open->trigger();
        }
    });
    return button;
}

QWidget* HomeScreen::_buildMoreOptionsButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("moreOptionsButton"));
    button->setIcon(
        HobwrightTheme::icon(QStringLiteral("more_vert"), palette::textPrimary, headerIconSize));
    button->setIconSize(QSize(headerIconSize, headerIconSize));
    button->setToolTip(tr("More Options"));
    button->setAccessibleName(tr("More Options"));
    button->setAccessibleDescription(tr("Backup history, export to and import from CSV or JSON"));
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(_commands->buildMoreOptionsMenu(button));
    followMouseWhenMenuCloses(button, button->menu());
    return button;
}

// On a narrow window the Add and Wizard buttons show only their icons, so that the file name
// keeps room to be read; their tool tips still name them. Where the controls and a readable name
// still do not fit (the unsaved mark and a long count beside them at the narrowest width), the
// application's title gives way: the header never asks the window to grow.
void HomeScreen::_fitHeaderToWidth() {
    const bool compact = width() < compactHeaderWidth;
    if (compact != _headerIsCompact) {
        _headerIsCompact = compact;
        for (QPushButton* button : {_addButton, _wizardButton}) {
            const QString label = button->toolTip();
            button->setText(compact ? QString() : label);
            button->setStyleSheet(compact ? QStringLiteral("QPushButton { padding: 12px; }")
                                          : QString());
        }
    }
    // The room the device file's usual name needs is kept for the file name.
    const int fileNameRoom =
        _fileNameLabel->fontMetrics().horizontalAdvance(QStringLiteral("HWD310.FA1"));
    // Without a file the label says so in a sentence, which is never shortened.
    const int sentenceRoom =
        _book->filePath() ? 0
                          : _fileNameLabel->fontMetrics().horizontalAdvance(_fileNameLabel->text());
    const int titleWidth = _headerTitle->sizeHint().width() + _headerRow->spacing();
    const int withoutTitle =
        _headerRow->minimumSize().width() - (_headerTitle->isHidden() ? 0 : titleWidth);
    _headerTitle->setVisible(withoutTitle + titleWidth + std::max(fileNameRoom, sentenceRoom) <=
                             width());
}

void HomeScreen::_refreshHeader() {
    const std::optional<QString>& path = _book->filePath();
    const QString fileName = path ? lastPathPart(*path) : tr("No file loaded");
    _fileNameLabel->setText(fileName);
    _fileNameLabel->setToolTip(HobwrightTheme::plainToolTip(path.value_or(QString())));
    // The whole name, also when the label shows it shortened.
    updateAccessibleName(_fileNameLabel,
                         path ? tr("File %1", "the open file's name").arg(fileName) : fileName);
    _unsavedBadge->setVisible(_book->hasUnsavedChanges());
    _refreshCapacity();
    _unitButton->setText(_book->unit() == TemperatureUnit::fahrenheit ? QStringLiteral("°F")
                                                                      : QStringLiteral("°C"));
    updateAccessibleName(_unitButton,
                         tr("Temperature unit %1", "°F or °C").arg(_unitButton->text()));
    _refreshOpenMenu();
    _fitHeaderToWidth();
}

// How full the device file would be: the cooktop holds 224 recipes, and a list longer than that
// shows in the warning colour, since saving leaves the rest out.
void HomeScreen::_refreshCapacity() {
    const auto count = static_cast<int>(_book->recipes().size());
    _capacityLabel->setVisible(count > 0 || _book->filePath());
    const bool tooMany = count > FileService::maxRecipes;
    _capacityLabel->setText(tr("%1 / %2", "recipes in the list / recipes the cooktop holds")
                                .arg(count)
                                .arg(FileService::maxRecipes));
    _capacityLabel->setStyleSheet(
        style_parts::text(tooMany ? palette::error : palette::textSecondary));
    const int room = FileService::maxRecipes;
    _capacityLabel->setToolTip(
        tooMany ? tr("The cooktop holds %n recipes; saving leaves out the ones after the %1th",
                     nullptr, room)
                      .arg(room)
                : tr("Recipes in the list, of the %n the cooktop holds", nullptr, room));
    // Whole sentences: the recipes in the list of the ones the cooktop holds.
    updateAccessibleName(_capacityLabel,
                         tooMany ? tr("%1 of %n recipes, too many", nullptr, room).arg(count)
                                 : tr("%1 of %n recipes", nullptr, room).arg(count));
}

// Read from the store at every refresh, so a file opened or removed shows at once. The menu's
// commands are queued so that they run after the menu has closed.
// Device files on the drives plugged in come first, since the cooktop's drive is the usual
// place to open from.
void HomeScreen::_refreshOpenMenu() {
    const QList<DeviceFileOnDrive>& onDrives = _deviceFilesOnDrives();
    QStringList recentFiles = settingsService().getRecentFiles();
    for (const DeviceFileOnDrive& file : onDrives) {
        recentFiles.removeAll(file.path);
    }
    if (_openMenu) {
        _openButton->setMenu(nullptr);
        _openMenu->deleteLater();
        _openMenu = nullptr;
    }
    if (recentFiles.isEmpty() && onDrives.isEmpty()) {
        _openButton->setPopupMode(QToolButton::DelayedPopup);
        _openButton->setAccessibleDescription(QString());
        return;
    }
    _openButton->setAccessibleDescription(tr("Browse for a file or open one of the recent files"));
    _openMenu = new QMenu(_openButton);
    _openMenu->setObjectName(QStringLiteral("recentFilesMenu"));
    followMouseWhenMenuCloses(_openButton, _openMenu);
    const QColor iconColor = palette::textSecondary;
    QAction* browse = _openMenu->addAction(
        HobwrightTheme::icon(QStringLiteral("folder_open"), iconColor), tr("Browse..."));
    connect(browse, &QAction::triggered, _commands->open, &QAction::trigger, Qt::QueuedConnection);
    _openMenu->addSeparator();
    const QFontMetrics metrics(_openMenu->font());
    for (const DeviceFileOnDrive& file : onDrives) {
        const QString name = metrics.elidedText(tr("%1 on %2", "a file and the drive it is on")
                                                    .arg(lastPathPart(file.path), file.volumeName),
                                                Qt::ElideRight, recentEntryWidth);
        QAction* entry =
            _openMenu->addAction(HobwrightTheme::icon(QStringLiteral("usb"), iconColor),
                                 HobwrightTheme::plainMenuText(name));
        entry->setData(file.path);
        entry->setToolTip(HobwrightTheme::plainToolTip(file.path));
        connect(
            entry, &QAction::triggered, this,
            [this, path = file.path] { _files->openRecent(path); }, Qt::QueuedConnection);
    }
    if (!onDrives.isEmpty() && !recentFiles.isEmpty()) {
        _openMenu->addSeparator();
    }
    // Files of one name are told apart by their drive or folder; the tool tip has the whole path.
    QStringList everyPath = recentFiles;
    for (const DeviceFileOnDrive& file : onDrives) {
        everyPath << file.path;
    }
    const QList<MountedVolume>& volumes = _files->driveWatcher().volumes();
    for (const QString& path : recentFiles) {
        const QString name =
            metrics.elidedText(file_place::nameTellingApart(path, everyPath, volumes),
                               Qt::ElideMiddle, recentEntryWidth);
        QAction* entry =
            _openMenu->addAction(HobwrightTheme::icon(QStringLiteral("description"), iconColor),
                                 HobwrightTheme::plainMenuText(name));
        entry->setData(path);
        entry->setToolTip(HobwrightTheme::plainToolTip(path));
        connect(
            entry, &QAction::triggered, this, [this, path] { _files->openRecent(path); },
            Qt::QueuedConnection);
    }
    if (!recentFiles.isEmpty()) {
        _openMenu->addSeparator();
        QAction* clear = _openMenu->addAction(
            HobwrightTheme::icon(QStringLiteral("clear_all"), iconColor), tr("Clear Recent"));
        connect(
            clear, &QAction::triggered, this,
            [this] {
                settingsService().clearRecentFiles();
                refresh();
            },
            Qt::QueuedConnection);
    }
    _openButton->setMenu(_openMenu);
    _openButton->setPopupMode(QToolButton::InstantPopup);
}

// open() returns at once and leaves the dialog on screen, so it cannot live on the stack. It
// deletes itself when closed; otherwise each one shown would stay with its parent until the screen
// goes.
void HomeScreen::_showAboutDialog() {
    auto* dialog = new AboutDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace hobwright
