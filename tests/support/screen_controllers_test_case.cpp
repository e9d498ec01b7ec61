/*
 * Builds a window with a recipe book, workers and two controllers, and takes it down again; the
 * book and workers come first because the controllers are given references to them.
 */
#include "support/screen_controllers_test_case.h"

#include "platform/file_dialog.h"
#include "screens/exchange_controller.h"
#include "screens/file_controller.h"
#include "screens/file_workers.h"
#include "services/recipe_book.h"

#include <QTest>

namespace hobwright::testing {

void ScreenControllersTestCase::startControllers() {
    _env.reset();
    _messages.clear();
    _screen = std::make_unique<QWidget>();
    _screen->resize(900, 700);
    _book = new RecipeBook(_screen.get());
    _workers = new FileWorkers(_screen.get());
    _files = new FileController(*_book, *_workers, _screen.get());
    _exchange = new ExchangeController(*_book, *_workers, *_files, _screen.get());
    // Both controllers share this handler, so `_messages` keeps the order in which their messages
    // arrive; the second argument is dropped.
    const auto note = [this](const QString& text, int) { _messages << text; };
    connect(_files, &FileController::message, this, note);
    connect(_exchange, &ExchangeController::message, this, note);
    _screen->show();
    QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
}

void ScreenControllersTestCase::stopControllers() {
    fileDialog()->clearNextFileName();
    closeModals();
    _screen.reset();
}

} // namespace hobwright::testing
