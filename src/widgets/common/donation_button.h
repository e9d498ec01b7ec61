#pragma once

#include <QCoreApplication>
#include <QPushButton>

namespace hobwright {

// "Buy Me a Coffee": opens the donation page in the browser and ignores whether that worked.
// The button's text is the donation service's name and stays as it is in every language.
class DonationButton : public QPushButton {
    Q_DECLARE_TR_FUNCTIONS(hobwright::DonationButton)

public:
    explicit DonationButton(QWidget* parent = nullptr);
};

} // namespace hobwright
