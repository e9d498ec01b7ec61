#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hobwright Recipe Manager"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Hobwright Recipe Manager"));
    window.resize(1100, 800);
    window.show();
    return QApplication::exec();
}
