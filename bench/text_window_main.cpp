// A window with nothing but one label in each font that the home screen's first frame shows,
// started the way the application starts: what any window with these texts costs at start-up,
// before a single icon, image or layout of the application's own.
#include "platform/first_frame_probe.h"
#include "theme/hobwright_theme.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

using hobwright::HobwrightTheme;
using hobwright::TextStyle;

namespace {

void addLabel(QVBoxLayout& column, const QFont& font) {
    auto* label = new QLabel(QStringLiteral("Milk Chocolate Temper 88 °F"));
    label->setFont(font);
    column.addWidget(label);
}

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

int main(int argc, char* argv[]) {
    hobwright::FirstFrameProbe::noteMainStarted();
    QApplication app(argc, argv);
    HobwrightTheme::apply(app);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    for (TextStyle style : {TextStyle::bodyLarge, TextStyle::bodyMedium, TextStyle::bodySmall,
                            TextStyle::titleLarge, TextStyle::titleMedium}) {
        addLabel(*column, HobwrightTheme::font(style));
    }
    addLabel(*column, bold(HobwrightTheme::font(TextStyle::titleMedium)));
    QFont title(HobwrightTheme::monoFamily());
    title.setPixelSize(16);
    addLabel(*column, bold(title));
    window.resize(1100, 800);
    hobwright::FirstFrameProbe::installIfRequested(window);
    window.show();
    return QApplication::exec();
}
