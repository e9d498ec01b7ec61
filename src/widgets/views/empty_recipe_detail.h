#pragma once

#include <QWidget>

namespace hobwright {

// Stands in for the detail pane while no recipe is selected.
class EmptyRecipeDetail : public QWidget {
    Q_OBJECT

public:
    explicit EmptyRecipeDetail(QWidget* parent = nullptr);
};

} // namespace hobwright
