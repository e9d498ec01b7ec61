#pragma once

#include <QAbstractButton>

namespace hobwright {

// An on/off switch: a rounded track with a round thumb, accent-coloured when on.
class RecipeWizardSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit RecipeWizardSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace hobwright
