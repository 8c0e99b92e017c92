#pragma once

// A player's mouse and keys in the window tests: a click lands in the middle of what it
// clicks, and keys go to whatever has the focus, as the keyboard's do (or, with nothing
// focused, to the window given).
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace lexora::testing {

inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A click that the test means to land: what it clicks must be on screen.
inline void clickShown(QWidget* w) {
    QVERIFY2(w && w->isVisible(),
             qPrintable((w ? w->objectName() : QStringLiteral("a null widget")) +
                        QStringLiteral(" is not showing")));
    click(w);
}

inline QWidget* keyTarget(QWidget* fallback) {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : fallback;
}

inline void type(const QString& text, QWidget* fallback = nullptr) {
    QWidget* target = keyTarget(fallback);
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClicks(target, text);
}

inline void key(Qt::Key k, QWidget* fallback = nullptr) {
    QWidget* target = keyTarget(fallback);
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClick(target, k);
}

} // namespace lexora::testing
