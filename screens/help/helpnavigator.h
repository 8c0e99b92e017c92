#pragma once

#include "helppagewindow.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace lexora {

// The five pages and the moves between them. Next and Back show the target page (the page
// pressed has hidden itself); Home on any page is passed on as homeRequested().
class HelpNavigator : public QObject {
    Q_OBJECT
  public:
    // present: how a page comes on screen (shown, maximised, to the front); by default
    // show(), raise() and activateWindow().
    explicit HelpNavigator(std::function<void(QWidget&)> present = {}, QObject* parent = nullptr);
    ~HelpNavigator() override;

    HelpPageWindow* page(int number) const; // null for a number that is no page
    // Shows a page and brings it to the front.
    void open(int number);
    // How to Play on the home screen: the first page of the family (1 Normal: page 5; 2 UFO:
    // page 8). Returns the page opened, or 0 when the family has none.
    int openForFamily(Family family);
    // The page on screen, or 0.
    int visiblePage() const;
    // Every page offers a way back to `where` (see HelpPageWindow::setReturnTo); empty for
    // none.
    void setReturnTo(const QString& where);

  signals:
    // Home on a page: the home screen goes back to its top menu. The page hides itself right
    // after the signal has been handled.
    void homeRequested();
    // Return on a page opened with F1: the page hides itself right after.
    void returnRequested();
    // A page was closed through its frame.
    void quitRequested();

  private:
    std::function<void(QWidget&)> present_;
    std::map<int, std::unique_ptr<HelpPageWindow>> pages_;
};

} // namespace lexora
