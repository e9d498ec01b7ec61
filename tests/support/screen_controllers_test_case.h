#pragma once

#include "support/gui_test_environment.h"

#include <QObject>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace hobwright {
class ExchangeController;
class FileController;
class FileWorkers;
class RecipeBook;
} // namespace hobwright

namespace hobwright::testing {

// The fixture of the programs that try the file and exchange controllers on their own: a bare
// window with a book, the workers and both controllers, whose messages are collected in order.
class ScreenControllersTestCase : public QObject {
    Q_OBJECT

protected:
    // An empty home folder and new controllers over a window that has the keyboard.
    void startControllers();
    // No answer left for the file dialog, every dialog closed, and the window gone.
    void stopControllers();

    GuiTestEnvironment _env;
    std::unique_ptr<QWidget> _screen;
    RecipeBook* _book = nullptr;
    FileWorkers* _workers = nullptr;
    FileController* _files = nullptr;
    ExchangeController* _exchange = nullptr;
    QStringList _messages;
};

} // namespace hobwright::testing
