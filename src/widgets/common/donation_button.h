#pragma once

#include <QPushButton>

namespace hobwright {

// "Buy Me a Coffee": opens the donation page in the browser and ignores whether that worked.
class DonationButton : public QPushButton {
public:
    explicit DonationButton(QWidget* parent = nullptr);
};

} // namespace hobwright
