/*
 * Builds one window for each number in HelpPageNumbers up front and keeps them, by number, for the
 * navigator's life. Each page's Next and Back requests go to open(); Home and closing through the
 * frame are passed on; Return is passed on and then hides that page.
 */
#include "helpnavigator.h"

namespace lexora {

HelpNavigator::HelpNavigator(std::function<void(QWidget&)> present, QObject* parent)
    : QObject(parent), present_(std::move(present)) {
    if (!present_) {
        // Default presentation when none is given.
        present_ = [](QWidget& w) {
            w.show();
            w.raise();
            w.activateWindow();
        };
    }
    for (int number : HelpPageNumbers) {
        auto window = std::make_unique<HelpPageWindow>(helpPage(number));
        connect(window.get(), &HelpPageWindow::pageRequested, this, &HelpNavigator::open);
        connect(window.get(), &HelpPageWindow::homeRequested, this, &HelpNavigator::homeRequested);
        // The page hides only after the signal is handled, unlike Next and Back, where it hides
        // before asking.
        connect(window.get(), &HelpPageWindow::returnRequested, this, [this, w = window.get()] {
            emit returnRequested();
            w->hide();
        });
        connect(window.get(), &HelpPageWindow::quitRequested, this, &HelpNavigator::quitRequested);
        pages_.emplace(number, std::move(window));
    }
}

HelpNavigator::~HelpNavigator() = default;

HelpPageWindow* HelpNavigator::page(int number) const {
    const auto it = pages_.find(number);
    return it == pages_.end() ? nullptr : it->second.get();
}

void HelpNavigator::open(int number) {
    // A number with no page is ignored.
    if (HelpPageWindow* window = page(number)) present_(*window);
}

int HelpNavigator::openForFamily(Family family) {
    const int first = firstHelpPage(family);
    open(first);
    return first;
}

void HelpNavigator::setReturnTo(const QString& where) {
    for (const auto& [number, window] : pages_)
        window->setReturnTo(where);
}

int HelpNavigator::visiblePage() const {
    // Pages are checked in ascending number; 0 when none is visible.
    for (const auto& [number, window] : pages_)
        if (window->isVisible()) return number;
    return 0;
}

} // namespace lexora
