#include "screens/widgets/lifetoken.h"

#include <QSignalSpy>
#include <QTest>

using namespace lexora;

class LifeTokenTest : public QObject {
    Q_OBJECT
  private slots:
    void clicksAndHovers();
};

void LifeTokenTest::clicksAndHovers() {
    LifeToken token(LifeToken::Kind::FiveLines);
    token.resize(25, 23);
    token.show();
    QVERIFY(QTest::qWaitForWindowExposed(&token));
    QSignalSpy clicked(&token, &LifeToken::clicked);
    QSignalSpy hovered(&token, &LifeToken::hovered);

    QTest::mouseClick(&token, Qt::LeftButton, {}, QPoint(12, 11));
    QCOMPARE(clicked.count(), 1);

    // A right click, or a press that ends outside the token, is not a click.
    QTest::mouseClick(&token, Qt::RightButton, {}, QPoint(12, 11));
    QTest::mousePress(&token, Qt::LeftButton, {}, QPoint(12, 11));
    QTest::mouseRelease(&token, Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(clicked.count(), 1);

    // Moving over it with no button held reports hovered(), so the game can take its focus back.
    QTest::mouseMove(&token, QPoint(5, 5));
    QVERIFY(hovered.count() >= 1);
}

QTEST_MAIN(LifeTokenTest)
#include "lifetoken_qtest.moc"
